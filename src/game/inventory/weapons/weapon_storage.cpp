/*
 * Keeps a holder's weapons in the order they were added and shows the selected one. Both ways of
 * selecting go through Show, which hides or shows the model, tells the container which weapon is
 * current and raises the change event.
 */
#include "game/inventory/weapons/weapon_storage.h"

#include "game/characters/weapons/weapons_container.h"

namespace ringfall::game {

WeaponStorage::WeaponStorage(std::shared_ptr<IWeaponsContainer> container)
    : _container(std::move(container)) {}

// A weapon that is already listed is ignored entirely: it is not selected again and no event is
// raised. For a new one, OnWeaponChange comes before OnWeaponAdded.
void WeaponStorage::AddWeapon(std::shared_ptr<IWeapon> weapon) {
  if (std::ranges::find(_weapons, weapon) == _weapons.end()) {
    _weapons.push_back(weapon);
    SelectWeapon(weapon->WeaponData()->WeaponName);
    OnWeaponAdded();
  }
}

void WeaponStorage::SelectWeapon(const std::string& weaponKey) {
  // Walks a copy, since a listener of OnWeaponChange may alter the list while the loop runs.
  for (const auto& weapon : std::vector(_weapons)) {
    Show(weapon, weapon->WeaponData()->WeaponName == weaponKey);
  }
}

void WeaponStorage::SelectWeapon(int weaponIndex) {
  // An index at or past the end leaves the selection as it was, whereas an unknown name hides
  // every weapon.
  for (int index = 0; index < WeaponCount() && weaponIndex < WeaponCount(); ++index) {
    Show(_weapons[index], index == weaponIndex);
  }
}

bool WeaponStorage::WeaponsIsExist(const std::string& weaponKey) const {
  return GetWeapon(weaponKey) != nullptr;
}

std::shared_ptr<IWeapon> WeaponStorage::GetWeapon(const std::string& weaponKey) const {
  const auto found = std::ranges::find(
      _weapons, weaponKey, [](const auto& weapon) { return weapon->WeaponData()->WeaponName; });
  return found == _weapons.end() ? nullptr : *found;
}

void WeaponStorage::Dispose() {
  for (const auto& weapon : _weapons) {
    weapon->Dispose();
  }
  OnWeaponAdded.Clear();
  OnWeaponChange.Clear();
}

void WeaponStorage::Show(std::shared_ptr<IWeapon> weapon, bool isSelected) {
  weapon->SetVisible(isSelected);
  if (isSelected) {
    _container->SetCurrentWeapon(weapon);
    OnWeaponChange(weapon->WeaponData()->WeaponName);
  }
}

}  // namespace ringfall::game
