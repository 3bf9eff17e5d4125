/*
 * Serves weapon records out of one table, which LoadData has to fill before a lookup can succeed.
 * Key lookups go straight to the table and id lookups scan it, each in a throwing and a
 * null-returning form. The list of weapons and the random pick are both narrowed from that table
 * by the Enable flag, so a disabled weapon can still be looked up by key or id.
 */
#include "game/inventory/weapons/weapon_data_provider.h"

#include "kestrel/support/random.h"

namespace ringfall::game {

WeaponDataProvider::WeaponDataProvider(
    std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
    : _table(std::move(resourceProvider), "weaponKey") {}

void WeaponDataProvider::LoadData(std::string_view weaponJsonPath) {
  _table.Load(weaponJsonPath);
}

WeaponDataPtr WeaponDataProvider::GetWeaponData(const std::string& weaponKey) const {
  return _table.Get(weaponKey);
}

WeaponDataPtr WeaponDataProvider::GetWeaponDataById(int id) const {
  if (auto weapon = FindWeaponDataById(id)) {
    return weapon;
  }
  throw Error("Error. Not found data for weapon id: {}", id);
}

WeaponDataPtr WeaponDataProvider::FindWeaponData(const std::string& weaponKey) const {
  return _table.Find(weaponKey);
}

WeaponDataPtr WeaponDataProvider::FindWeaponDataById(int id) const {
  const auto weapons = _table.All();
  // A linear scan: if two records shared an id, the first in table order would win.
  const auto found = std::ranges::find(weapons, id, &WeaponData::Id);
  return found == weapons.end() ? nullptr : *found;
}

std::vector<WeaponDataPtr> WeaponDataProvider::GetAllWeaponDatas() const {
  auto weapons = _table.All();
  std::erase_if(weapons, [](const WeaponDataPtr& weapon) { return !weapon->Enable; });
  return weapons;
}

std::string WeaponDataProvider::GetRandomWeaponKey() const {
  auto weapons = GetAllWeaponDatas();
  // The fists are dropped here because GetAllWeaponDatas still lists them when they are enabled.
  std::erase_if(weapons, [](const auto& each) { return each->WeaponType == EWeaponType::Default; });
  if (weapons.empty()) {
    throw Error("Error. No weapon other than the fists is enabled.");
  }
  return Random::Current().Pick(weapons)->WeaponName;
}

}  // namespace ringfall::game
