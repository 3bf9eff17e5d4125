#pragma once

#include <optional>

#include "game/bots/ai/ai_contracts.h"
#include "game/bots/ai/watched_character.h"
#include "kestrel/scene/layers.h"

namespace ringfall::core {
class IKestrelAPI;
}

namespace ringfall::game {

class IBot;
class ICharactersStorage;

// Metres: how far off a bot finds a target, and keeps it.
inline constexpr float AttackDistance = 60;

// Picks the nearest character in sight, and takes a moment before it attacks.
class BotAiFindTargetState final : public IBotAiState {
 public:
  // Seconds.
  static constexpr float MinDelayLockTarget = 0.5f;
  static constexpr float MaxDelayLockTarget = 1.5f;

  BotAiFindTargetState(Handle<IBot> bot, std::shared_ptr<ICharactersStorage> charactersStorage,
                       std::shared_ptr<core::IKestrelAPI> kestrelAPI);

  void CustomUpdate(float deltaTime) override;

 private:
  void Search();
  ICharacter* NearestInSight() const;

  Handle<IBot> _bot;
  // Weak, since the storage holds the bot, and the bot its logic.
  Handle<ICharactersStorage> _charactersStorage;
  std::shared_ptr<core::IKestrelAPI> _kestrelAPI;
  // The layers that hide a character.
  LayerMask _layerToIgnore;
  WatchedCharacter _delayTargetCharacter;
  float _delayLockTargetTimer = 0;
};

// Watches the line of fire, and gives the target up when it is dead, far off or behind cover.
class BotAiAttackTargetState final : public IBotAiState {
 public:
  static constexpr const char* PlayerLayerName = "Player";
  static constexpr const char* InvisibleObstacleLayerName = "Invisible Obstacle";
  static constexpr const char* IgnoreRaycastLayerName = "Ignore Raycast";
  // Seconds for which the line of fire may stay blocked.
  static constexpr float ResetTimerDuration = 1;

  BotAiAttackTargetState(Handle<IBot> bot, std::shared_ptr<core::IKestrelAPI> kestrelAPI);

  void CustomUpdate(float deltaTime) override;

 private:
  void WatchLineOfFire(const ICharacter& target, float deltaTime);
  void DropTarget();

  Handle<IBot> _bot;
  std::shared_ptr<core::IKestrelAPI> _kestrelAPI;
  // The layers that block the line of fire.
  LayerMask _layerToIgnore;
  std::optional<float> _resetTargetTimer;
};

}  // namespace ringfall::game
