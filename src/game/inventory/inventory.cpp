/*
 * Gathers the four groups of one character's belongings and builds an empty set of them. Counts,
 * listings and disposal are passed on to the groups, and nothing is cached here, so an item added
 * through an accessor shows in the next call.
 */
#include "game/inventory/inventory.h"

#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/armor/armor.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

Inventory::Inventory(std::shared_ptr<IInventoryWeaponGroup> weapons,
                     std::shared_ptr<IInventoryGroupAdvanced<IAmmo>> ammos,
                     std::shared_ptr<IInventoryGroupAdvanced<IAidKit>> aidKits,
                     std::shared_ptr<IInventoryGroupAdvanced<IArmor>> armor)
    : _weapons(std::move(weapons)),
      _ammos(std::move(ammos)),
      _aidKits(std::move(aidKits)),
      _armor(std::move(armor)) {}

int Inventory::ItemsCount() const {
  return _ammos->ItemsCount() + _weapons->ItemsCount() + _armor->ItemsCount() +
         _aidKits->ItemsCount();
}

std::vector<std::shared_ptr<IInventoryItemData>> Inventory::GetAllIInventoryItemData() const {
  std::vector<std::shared_ptr<IInventoryItemData>> records;
  const auto collect = [&](const auto& group) {
    for (const auto& item : group.GetContainsItems()) {
      // Shares the record with the live item instead of copying it, so a later change of the
      // item's quantity also shows in the list.
      records.push_back(item->Data());
    }
  };
  collect(*_ammos);
  collect(*_weapons);
  collect(*_armor);
  collect(*_aidKits);
  return records;
}

void Inventory::Dispose() {
  _weapons->Dispose();
  _ammos->Dispose();
  _armor->Dispose();
  _aidKits->Dispose();
}

std::shared_ptr<IInventory> InventoryFactory::CreateEmptyInventory() const {
  // The three weapon limits are plain ints in the order equip, large, pistol, so a swapped pair
  // would still compile.
  return std::make_shared<Inventory>(
      std::make_shared<InventoryWeaponGroup>(MaxWeaponsItemsEquipCount, MaxWeaponsItemsLargeCount,
                                             MaxWeaponsItemsPistolCount),
      std::make_shared<InventoryGroupAdvanced<IAmmo>>(MaxAmmoItemsCount),
      std::make_shared<InventoryGroupAdvanced<IAidKit>>(MaxAidKitsItemsCount),
      std::make_shared<InventoryGroupAdvanced<IArmor>>(MaxArmoryItemsCount));
}

}  // namespace ringfall::game
