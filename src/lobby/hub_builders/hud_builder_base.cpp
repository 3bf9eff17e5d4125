/*
 * Adapts the match HUD to the hub. It hides some elements, runs the match's build, then follows
 * two events: a change of aim and a weapon coming under the cursor. The sniper crosshair is set
 * again on each change of weapon or aim.
 */
#include "lobby/hub_builders/hud_builder_base.h"

#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/weapons/weapon.h"
#include "game/loot/hub_weapons/weapon_seeker.h"

namespace ringfall::lobby {

using enum game::EHudControllerElement;

HudControllerBuilderBase::HudControllerBuilderBase(
    std::shared_ptr<game::IHudController> hudController,
    std::shared_ptr<game::IWeaponSeeker> weaponSeeker)
    : HudControllerBuilderGame(std::move(hudController)), _weaponSeeker(std::move(weaponSeeker)) {}

void HudControllerBuilderBase::Build(const std::shared_ptr<game::IPlayer>& player) {
  Hide({RoomTime, PlayerHp, PlayerStats, PlayersTableButton, InventoryButton});
  HudControllerBuilderGame::Build(player);
  // The flag is inverted: aiming gives false and hides the crosshair, and lowering the weapon
  // gives true.
  _weapons->OnChangeAimState.Add(this, [this](bool isAiming) { ShowSniperCrosshair(!isAiming); });
  _weaponSeeker->OnChangeWeaponUnderCursor.Add(
      this, [this](bool isInSight) { _hudController->SetElementState(ActionButton, isInSight); });
}

void HudControllerBuilderBase::OnWeaponChanged() {
  HudControllerBuilderGame::OnWeaponChanged();
  ShowSniperCrosshair(true);
  // Comes after the base handler, so the button ends up hidden whatever that handler did.
  Hide({InventoryButton});
}

void HudControllerBuilderBase::ShowSniperCrosshair(bool isShown) {
  // With empty hands or another weapon type, the crosshair keeps the state it had.
  const auto weapon = _weapons->CurrentWeapon();
  if (weapon && weapon->WeaponType() == game::EWeaponType::Sniper) {
    _hudController->SetElementState(Crosshire, isShown);
  }
}

}  // namespace ringfall::lobby
