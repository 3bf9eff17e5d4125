#pragma once

#include <initializer_list>

#include "game/hud/switchboard/hud_controller.h"

namespace ringfall::game {

class IPlayer;
class IWeaponsContainer;

// Gives the HUD its starting state, and keeps its buttons in step with the weapon in hand.
class IHudControllerBuilder {
 public:
  virtual ~IHudControllerBuilder() = default;
  virtual void Build(const std::shared_ptr<IPlayer>& player) = 0;
};

class HudControllerBuilderGame : public IHudControllerBuilder, public Listener {
 public:
  using Inject = Needs<IHudController>;
  explicit HudControllerBuilderGame(std::shared_ptr<IHudController> hudController)
      : _hudController(std::move(hudController)) {}

  void Build(const std::shared_ptr<IPlayer>& player) override;

 protected:
  void Hide(std::initializer_list<EHudControllerElement> elements);
  virtual void OnWeaponChanged();

  const std::shared_ptr<IHudController> _hudController;
  Handle<IWeaponsContainer> _weapons;
};

}  // namespace ringfall::game
