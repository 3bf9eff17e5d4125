/*
 * Hides the elements that a match starts without, then switches between weapon buttons and the
 * fist button as the weapon in hand changes.
 */
#include "game/hud/switchboard/hud_builder.h"

#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"

namespace ringfall::game {

using enum EHudControllerElement;

void HudControllerBuilderGame::Build(const std::shared_ptr<IPlayer>& player) {
  Hide({SniperScope, ActionButton, AirdropButton, AidKitButton, PlayerArmor});
  _hudController->Initialize();
  _weapons = player->WeaponsContainer();
  // The handler reads _weapons, so that is set first. OnWeaponChanged is virtual, and the event
  // reaches a derived class's override.
  _weapons->OnChangeCurrentWeapon.Add(this, &HudControllerBuilderGame::OnWeaponChanged);
}

void HudControllerBuilderGame::Hide(std::initializer_list<EHudControllerElement> elements) {
  for (const auto element : elements) {
    _hudController->SetElementState(element, false);
  }
}

void HudControllerBuilderGame::OnWeaponChanged() {
  // Holding the default weapon counts as having bare fists, so exactly one of the two button
  // states below is on.
  const bool hasFists = _weapons->CurrentWeapon() == _weapons->DefaultWeapon();
  _hudController->SetWeaponButtonsState(!hasFists);
  _hudController->SetElementState(FistAttackButton, hasFists);
}

}  // namespace ringfall::game
