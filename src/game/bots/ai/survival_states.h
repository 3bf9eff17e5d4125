#pragma once

#include "game/bots/ai/move_states.h"

namespace ringfall::game {

class IDeathAreaController;
class IDropItem;
class IDropItemMediator;

// Walks to the nearest backpack, inside the zone if there is one. Walking into it loots it.
class BotAiFindWeaponState final : public IBotAiState, public Listener {
 public:
  BotAiFindWeaponState(Handle<IBot> bot, std::shared_ptr<IDropItemMediator> dropItemMediator,
                       std::shared_ptr<IDeathAreaController> deathAreaController);

  void CustomUpdate(float deltaTime) override;

 private:
  std::shared_ptr<IDropItem> BestBackpack() const;
  void Hold(std::shared_ptr<IDropItem> backpack);

  Handle<IBot> _bot;
  std::shared_ptr<IDropItemMediator> _dropItemMediator;
  std::shared_ptr<IDeathAreaController> _deathAreaController;
  std::shared_ptr<IDropItem> _targetDropitem;
};

// Walks between the spawn points that the zone has not left behind.
class BotAiMoveInDeathAreaState final : public IBotAiState {
 public:
  // Seconds from one look at the zone to the next.
  static constexpr float CheckPointTimerValue = 1;

  BotAiMoveInDeathAreaState(Handle<IBot> bot, std::shared_ptr<ISpawnPointProvider> pointProvider,
                            std::shared_ptr<IDeathAreaController> deathAreaController);

  void CustomUpdate(float deltaTime) override;

 private:
  void ChooseNewPoint();

  Handle<IBot> _bot;
  std::shared_ptr<ISpawnPointProvider> _pointProvider;
  std::shared_ptr<IDeathAreaController> _deathAreaController;
  BotStopTimer _stopTimer;
  float _checkPointTimer = CheckPointTimerValue;
};

}  // namespace ringfall::game
