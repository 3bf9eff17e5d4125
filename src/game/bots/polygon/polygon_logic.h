#pragma once

#include <optional>

#include "game/bots/ai/ai_contracts.h"
#include "game/bots/ai/ai_model.h"
#include "kestrel/support/container.h"

// The training bots have no executor: each logic turns its own bot, aims and shoots.
namespace ringfall::game {

class IBot;
class ICharactersStorage;
class ILockTarget;
class ISpawnPointProviderPolygon;

// Only turns.
class BotPolygonStandAiLogic final : public IBotAiLogic, public Listener {
 public:
  explicit BotPolygonStandAiLogic(Handle<IBot> bot) : _bot(std::move(bot)) {}

  void CustomUpdate(float deltaTime) override;
  void Dispose() override {}

 private:
  Handle<IBot> _bot;
};

// Roams between the area points, and shoots at a character near it.
class BotPolygonAreaAiLogic final : public IBotAiLogic, public Listener {
 public:
  using Inject = Needs<ICharactersStorage, ISpawnPointProviderPolygon>;
  BotPolygonAreaAiLogic(std::shared_ptr<ICharactersStorage> charactersStorage,
                        std::shared_ptr<ISpawnPointProviderPolygon> spawnPointProvider,
                        Handle<IBot> bot);

  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void SelectNewTargetPosition();
  void SelectNewTargetCharacter();
  void Look(float deltaTime);
  void Shoot();
  void OnDie();

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<ISpawnPointProviderPolygon> _spawnPointProvider;
  Handle<IBot> _bot;
  std::shared_ptr<ILockTarget> _lockTarget;
  WatchedCharacter _targetCharacter;
  std::optional<Vec3> _targetPoint;
};

// Dies at the end of the way on which its spawner has sent it.
class BotPolygonWayAiLogic final : public IBotAiLogic, public Listener {
 public:
  // Metres from the way's end.
  static constexpr float MinDistanceToRespawn = 2;

  explicit BotPolygonWayAiLogic(Handle<IBot> bot);

  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void OnChangeMoveAiState(EBotAiState state, std::optional<Vec3> position);
  void OnDie();

  Handle<IBot> _bot;
  std::optional<Vec3> _targetPosition;
};

}  // namespace ringfall::game
