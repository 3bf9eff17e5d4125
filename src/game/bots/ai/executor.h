#pragma once

#include "game/bots/ai/ai_contracts.h"
#include "game/bots/ai/ai_model.h"

namespace ringfall::game {

class IBot;
class IBotAvatarController;
class LockTarget;

// Walks, turns, aims and shoots as the bot's AI model announces, and starts its airdrop.
class BotAiLogicExecutor final : public IBotAiExecutor, public Listener {
 public:
  explicit BotAiLogicExecutor(Handle<IBot> bot);

  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  std::shared_ptr<IBotAvatarController> Avatar() const;
  void OnChangeAimAiState(EBotAiState, ICharacter* targetCharacter);
  void OnChangeMoveAiState(EBotAiState, std::optional<Vec3> targetPosition);
  void OnChangeLocal(bool isLocal);
  void OnAirdrop(const Vec3& positionStart, const Vec3&);
  void OnTouchGround();
  void FaceWay(float deltaTime);
  void FightTarget(float deltaTime);

  Handle<IBot> _bot;
  std::shared_ptr<IBotAiModel> _aiModel;
  std::shared_ptr<LockTarget> _lockTarget;
  bool _airdropInProcess = false;
  // The last level velocity that was not zero.
  Vec3 _velocity{1, 0, 1};
};

}  // namespace ringfall::game
