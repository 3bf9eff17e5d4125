/*
 * Splits what a character carries into four groups, one for each kind of item, behind one
 * interface. Callers take a group from its accessor and add, remove or look up items there; the
 * inventory itself only sums, lists and disposes across the groups. The factory fixes how much
 * each group may hold.
 */
#pragma once

#include "game/inventory/groups/group_advanced.h"
#include "game/inventory/groups/weapon_group.h"

namespace ringfall::game {

class IAidKit;
class IAmmo;
class IArmor;

// All that one character carries.
class IInventory : public virtual IDisposable {
 public:
  virtual int ItemsCount() const = 0;
  // The accessors give shared pointers, so a group can outlive its inventory. A magazine relies on
  // this to detach from the ammunition group even when its owner is gone.
  virtual std::shared_ptr<IInventoryWeaponGroup> Weapons() const = 0;
  virtual std::shared_ptr<IInventoryGroupAdvanced<IAmmo>> Ammos() const = 0;
  virtual std::shared_ptr<IInventoryGroupAdvanced<IArmor>> Armor() const = 0;
  virtual std::shared_ptr<IInventoryGroupAdvanced<IAidKit>> AidKits() const = 0;
  // Ammunition, weapons, armor, aid kits: the order of a dead character's backpack.
  virtual std::vector<std::shared_ptr<IInventoryItemData>> GetAllIInventoryItemData() const = 0;
};

class Inventory final : public IInventory {
 public:
  // None of the four may be null, since counting, listing and disposal use them unchecked.
  Inventory(std::shared_ptr<IInventoryWeaponGroup> weapons,
            std::shared_ptr<IInventoryGroupAdvanced<IAmmo>> ammos,
            std::shared_ptr<IInventoryGroupAdvanced<IAidKit>> aidKits,
            std::shared_ptr<IInventoryGroupAdvanced<IArmor>> armor);

  int ItemsCount() const override;
  std::shared_ptr<IInventoryWeaponGroup> Weapons() const override { return _weapons; }
  std::shared_ptr<IInventoryGroupAdvanced<IAmmo>> Ammos() const override { return _ammos; }
  std::shared_ptr<IInventoryGroupAdvanced<IArmor>> Armor() const override { return _armor; }
  std::shared_ptr<IInventoryGroupAdvanced<IAidKit>> AidKits() const override { return _aidKits; }
  std::vector<std::shared_ptr<IInventoryItemData>> GetAllIInventoryItemData() const override;
  void Dispose() override;

 private:
  std::shared_ptr<IInventoryWeaponGroup> _weapons;
  std::shared_ptr<IInventoryGroupAdvanced<IAmmo>> _ammos;
  std::shared_ptr<IInventoryGroupAdvanced<IAidKit>> _aidKits;
  std::shared_ptr<IInventoryGroupAdvanced<IArmor>> _armor;
};

class IInventoryFactory {
 public:
  virtual ~IInventoryFactory() = default;

  virtual std::shared_ptr<IInventory> CreateEmptyInventory() const = 0;
};

class InventoryFactory final : public IInventoryFactory {
 public:
  // Equip slots take any type and come on top of the two reserves. With pistols alone a character
  // can hold 2 + 2 = 4, because the large reserve does not take them.
  static constexpr int MaxWeaponsItemsEquipCount = 2;
  static constexpr int MaxWeaponsItemsLargeCount = 2;
  static constexpr int MaxWeaponsItemsPistolCount = 2;
  static constexpr int MaxAmmoItemsCount = 8;
  static constexpr int MaxArmoryItemsCount = 2;
  static constexpr int MaxAidKitsItemsCount = 2;

  std::shared_ptr<IInventory> CreateEmptyInventory() const override;
};

}  // namespace ringfall::game
