#pragma once

#include "core/state_machines/simple_fsm.h"
#include "game/bots/ai/ai_model.h"
#include "game/bots/ai/aim_states.h"
#include "game/bots/ai/move_states.h"

namespace ringfall::game {

// What the bots of Deathmatch and Survival share: one machine that moves and one that aims. Their
// states raise decisions on the AI model, and the machines follow what they hear there.
class AbstractBotAiLogic : public IBotAiLogic, public Listener {
 public:
  void CustomUpdate(float deltaTime) final;
  void Dispose() override;

 protected:
  AbstractBotAiLogic(Handle<IBot> bot, std::shared_ptr<ICharactersStorage> charactersStorage,
                     const ISpawnPointProvider& goals,
                     std::shared_ptr<core::IKestrelAPI> kestrelAPI, EBotAiState firstMoveState,
                     EBotAiState firstAimState);

  // Idles both machines of a local bot.
  void Halt();

  Handle<IBot> _bot;
  std::shared_ptr<IBotAiModel> _aiModel;
  std::shared_ptr<IBotFindMoveTargetBehavior> _findMoveTargetBehavior;
  // What runs while the bot is Moving.
  std::unique_ptr<IBotAiState> _moveState;
  core::SimpleFsm<EBotAiState> _moveFsm;
  core::SimpleFsm<EBotAiState> _aimFsm;

 private:
  void OnChangeMoveAiState(EBotAiState state, std::optional<Vec3>);
  void OnChangeAimAiState(EBotAiState state, ICharacter*);
  void ResumeAttack(bool isLocal);

  BotAiStopState _stopState;
  BotAiFindTargetState _findTargetState;
  BotAiAttackTargetState _attackTargetState;
};

}  // namespace ringfall::game
