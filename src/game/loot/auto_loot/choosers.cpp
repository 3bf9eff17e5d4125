/*
 * Decides which of the items lying in reach are worth taking, given what the inventory holds and
 * has room for. Each chooser filters the full list down to its own kind, ranks or narrows it, and
 * cuts it to the space available. Nothing is changed here: the inventory groups are only asked, so
 * the answer holds for the moment of the call. Weapons are chosen before ammunition, since the new
 * weapons widen the set of useful calibres.
 */
#include "game/loot/auto_loot/choosers.h"

#include <set>

#include "game/inventory/armor/armor.h"
#include "game/inventory/weapons/weapon.h"
#include "game/inventory/weapons/weapon_data_provider.h"

namespace ringfall::game {
namespace {

ItemList OfType(ItemList items, EInventoryItemType type) {
  std::erase_if(items, [type](const ItemDataPtr& item) { return item->ItemType() != type; });
  return items;
}

// A list shorter than the count is left whole.
ItemList First(ItemList items, int count) {
  items.resize(std::min<std::size_t>(items.size(), count));
  return items;
}

}  // namespace

ItemList ItemsCollectorBehaviourArmors::FindItemsToTake(const ItemList& allItemsData) const {
  ItemList armors = OfType(allItemsData, EInventoryItemType::Armor);
  // Strongest first, so the cut below drops the weakest; equal armors keep their order in the
  // loot.
  std::ranges::stable_sort(armors, std::greater(), &IInventoryItemData::Quantity);
  armors = First(std::move(armors), _armorGroup->MaxItemsCount());
  // Each armor is tested alone against what is held now. With both of two slots full, holding 30
  // and 50, finds of 80 and 40 both pass, as each beats the 30, although only one can replace it.
  std::erase_if(armors, [this](const ItemDataPtr& armor) {
    return _armorGroup->FreeCount() == 0 && !GetWorseArmorInInventory(*armor);
  });
  return armors;
}

std::shared_ptr<IArmor> ItemsCollectorBehaviourArmors::GetWorseArmorInInventory(
    const IInventoryItemData& armorToCompare) const {
  const auto held = _armorGroup->GetContainsItems();
  const auto weakest = std::ranges::min_element(held, {}, &IArmor::Quantity);
  // Strictly weaker, so an equal armor is never swapped. With no armor held the result is null,
  // which is why the caller looks at the free slots too.
  const bool isWorse = weakest != held.end() && (*weakest)->Quantity() < armorToCompare.Quantity();
  return isWorse ? *weakest : nullptr;
}

ItemList ItemsCollectorBehaviourAidKits::FindItemsToTake(const ItemList& allItemsData) const {
  return First(OfType(allItemsData, EInventoryItemType::AidKit), _aidKitsGroup->FreeCount());
}

ItemsCollectorBehaviourWeaponsAndAmmo::ItemsCollectorBehaviourWeaponsAndAmmo(
    std::shared_ptr<IInventoryWeaponGroup> weapons,
    std::shared_ptr<IInventoryGroupAdvanced<IAmmo>> ammo,
    std::shared_ptr<IWeaponDataProvider> weaponDataProvider)
    : _weaponGroup(std::move(weapons)),
      _ammoGroup(std::move(ammo)),
      _weaponDataProvider(std::move(weaponDataProvider)) {}

ItemList ItemsCollectorBehaviourWeaponsAndAmmo::FindItemsToTake(
    const ItemList& allItemsData) const {
  ItemList items = FindWeaponsToTake(allItemsData);
  std::ranges::copy(FindAmmosToTake(allItemsData, items), std::back_inserter(items));
  return items;
}

ItemList ItemsCollectorBehaviourWeaponsAndAmmo::FindWeaponsToTake(
    const ItemList& allItemsData) const {
  ItemList candidates;
  std::set<std::string> names;
  for (const ItemDataPtr& weapon : OfType(allItemsData, EInventoryItemType::Weapon)) {
    // Skips weapons already held, and takes only the first of several finds with the same name.
    if (!_weaponGroup->GetWeaponByName(weapon->Name()) && names.insert(weapon->Name()).second) {
      candidates.push_back(weapon);
    }
  }
  // Ranks by the order of EWeaponType, highest first, so a MashineGun comes before a Rifle and a
  // Pistol near the end.
  std::ranges::stable_sort(candidates, std::greater(),
                           [this](const ItemDataPtr& weapon) { return TypeOf(weapon); });
  return GetWeaponsToPlaceInInventory(candidates);
}

ItemList ItemsCollectorBehaviourWeaponsAndAmmo::GetWeaponsToPlaceInInventory(
    const ItemList& candidates) const {
  int freeEquipped = _weaponGroup->FreeEquipedCount();
  int freeLarge = _weaponGroup->FreeLargeCount();
  int freePistols = _weaponGroup->FreePistolsCount();
  ItemList chosen;
  for (const ItemDataPtr& weapon : candidates) {
    // An equipped slot is used first, by any type, and then the reserve for the weapon's kind.
    // With 1 equipped, 0 large and 1 pistol slot free, a Rifle takes the equipped slot, a Sniper
    // is passed over and a Pistol still gets the pistol slot.
    int& reserve = TypeOf(weapon) == EWeaponType::Pistol ? freePistols : freeLarge;
    int& free = freeEquipped > 0 ? freeEquipped : reserve;
    if (free > 0) {
      --free;
      chosen.push_back(weapon);
    }
  }
  return chosen;
}

ItemList ItemsCollectorBehaviourWeaponsAndAmmo::FindAmmosToTake(const ItemList& allItemsData,
                                                                const ItemList& newWeapons) const {
  std::set<std::string> calibres;
  for (const auto& weapon : _weaponGroup->GetContainsItems()) {
    calibres.insert(weapon->WeaponData()->BulletName);
  }
  for (const ItemDataPtr& weapon : newWeapons) {
    // Found weapons are known only by name here, so the calibre comes from the table, which throws
    // for an unknown name.
    calibres.insert(_weaponDataProvider->GetWeaponData(weapon->Name())->BulletName);
  }
  ItemList ammo = OfType(allItemsData, EInventoryItemType::Ammo);
  // Ammunition is named after its calibre, so the names can be compared directly.
  std::erase_if(ammo, [&](const ItemDataPtr& item) { return !calibres.contains(item->Name()); });
  return First(std::move(ammo), _ammoGroup->FreeCount());
}

EWeaponType ItemsCollectorBehaviourWeaponsAndAmmo::TypeOf(const ItemDataPtr& weapon) const {
  return _weaponDataProvider->GetWeaponData(weapon->Name())->WeaponType;
}

}  // namespace ringfall::game
