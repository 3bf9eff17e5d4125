#pragma once

#include "game/hud/switchboard/hud_builder.h"

namespace ringfall::game {
class IWeaponSeeker;
}

namespace ringfall::lobby {

// The hub's HUD: a match's without the match, and with a button for the weapon in sight.
class HudControllerBuilderBase final : public game::HudControllerBuilderGame {
 public:
  using Inject = Needs<game::IHudController, game::IWeaponSeeker>;
  HudControllerBuilderBase(std::shared_ptr<game::IHudController> hudController,
                           std::shared_ptr<game::IWeaponSeeker> weaponSeeker);

  void Build(const std::shared_ptr<game::IPlayer>& player) override;

 private:
  void OnWeaponChanged() override;
  void ShowSniperCrosshair(bool isShown);

  std::shared_ptr<game::IWeaponSeeker> _weaponSeeker;
};

}  // namespace ringfall::lobby
