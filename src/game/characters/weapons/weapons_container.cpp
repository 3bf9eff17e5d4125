/*
 * Switches the weapon in hand and passes on the shots and aim changes of that weapon alone.
 * SetCurrentWeapon puts the old weapon away, stores the new one, takes it up and only then
 * announces its name. The owner must be set before visibility is changed, since the equipped
 * weapons come from its inventory.
 */
#include "game/characters/weapons/weapons_container.h"

#include "game/characters/character.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

void WeaponsContainer::SetDefaultWeapon(std::shared_ptr<IWeapon> defaultWeapon) {
  _defaultWeapon = std::move(defaultWeapon);
}

void WeaponsContainer::SetCurrentWeapon(std::shared_ptr<IWeapon> weapon) {
  // Choosing the weapon already in hand changes nothing and raises no event.
  if (weapon == _currentWeapon) {
    return;
  }
  if (const auto previous = _currentWeapon) {
    PutAway(*previous);
  }
  _currentWeapon = weapon;
  if (weapon) {
    TakeUp(*weapon);
  }
  // Raised last, so a handler that asks for CurrentWeapon gets the new one.
  OnChangeCurrentWeapon(weapon ? weapon->Name() : "");
}

void WeaponsContainer::SetWeaponsVisibleState(bool visible) {
  if (_defaultWeapon) {
    _defaultWeapon->SetVisible(visible);
  }
  for (const auto& weapon : _owner->Inventory()->Weapons()->GetEquipedItems()) {
    weapon->SetVisible(visible);
  }
}

void WeaponsContainer::Dispose() {
  OnCurrentWeaponShot.Clear();
  OnChangeCurrentWeapon.Clear();
  std::vector<std::shared_ptr<IWeapon>> weapons;
  if (_owner) {
    weapons = _owner->Inventory()->Weapons()->GetContainsItems();
  }
  // The weapon in hand may be listed twice: carrying A and B with A in hand gives A, B, A and the
  // fists. A weapon's Dispose must therefore bear a second call. Either of the two added here may
  // be null.
  weapons.insert(weapons.end(), {_currentWeapon, _defaultWeapon});
  for (const auto& weapon : weapons) {
    if (weapon) {
      weapon->Dispose();
    }
  }
}

void WeaponsContainer::PutAway(IWeapon& weapon) {
  // Comes before the unsubscribing, so an aim change that it raises still reaches this container's
  // listeners.
  weapon.AimBehavior()->StopAim();
  weapon.SetSelectedState(false);
  weapon.OnShot.RemoveAll(this);
  weapon.AimBehavior()->OnChangeAimState.RemoveAll(this);
}

void WeaponsContainer::TakeUp(IWeapon& weapon) {
  weapon.SetSelectedState(true);
  weapon.OnShot.Add(this, [this] { OnCurrentWeaponShot(); });
  weapon.AimBehavior()->OnChangeAimState.Add(this, [this](bool aims) { OnChangeAimState(aims); });
  // Comes after the subscribing, so an aim change that it raises is passed on for the new weapon.
  weapon.AimBehavior()->StopAim();
}

}  // namespace ringfall::game
