#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"

namespace ringfall::liveops {
class IDailyTasksProgressStorage;
}

namespace ringfall::game {

class ICharacter;
class ICharactersStorage;
class IHudController;

// Flashes a mark on the crosshair when the local player hits somebody.
class ICrosshairHitController : public core::IUpdatable {
 public:
  // Watches the characters that come from now on.
  virtual void Inititalize() = 0;
  // Also credits the damage of the weapon in hand to the daily tasks.
  virtual void ShowHitCrosshair() = 0;
};

class CrosshairHitController final : public ICrosshairHitController, public Listener {
 public:
  // Seconds.
  static constexpr float CrosshairHitShowTime = 0.3f;

  using Inject = Needs<ICharactersStorage, IHudController, liveops::IDailyTasksProgressStorage>;
  CrosshairHitController(std::shared_ptr<ICharactersStorage> charactersStorage,
                         std::shared_ptr<IHudController> hudController,
                         std::shared_ptr<liveops::IDailyTasksProgressStorage> dailyTasks);

  void Inititalize() override;
  void ShowHitCrosshair() override;
  void CustomUpdate(float deltaTime) override;

 private:
  void Watch(const std::shared_ptr<ICharacter>& character);
  void Forget(const std::shared_ptr<ICharacter>& character);
  void OnHit(int damageOwnerId);

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<IHudController> _hudController;
  std::shared_ptr<liveops::IDailyTasksProgressStorage> _dailyTasksProgressStorage;
  // Above 0 while the mark shows.
  float _showTimer = 0;
};

}  // namespace ringfall::game
