#pragma once

#include "game/inventory/groups/slots.h"
#include "game/inventory/items/inventory_item.h"
#include "game/inventory/weapons/weapon_type.h"

namespace ringfall::game {

class IWeapon;

// One row of slots in three segments: equipped weapons of any type, then the reserve of large
// weapons, then the reserve of pistols. Indexes are -1 and weapons null where there is none.
class IInventoryWeaponGroup : public virtual IDisposable {
 public:
  using Item = std::shared_ptr<IWeapon>;

  virtual int ItemsCount() const = 0;
  virtual int EquipItemsCount() const = 0;
  virtual int FreeCount() const = 0;
  virtual int FreeEquipedCount() const = 0;
  virtual int FreePistolsCount() const = 0;
  virtual int FreeLargeCount() const = 0;
  virtual int MaxItemsCount() const = 0;
  virtual int MaxEquipItemsCount() const = 0;

  // Each of the four is false when a weapon of that name is held already.
  virtual bool CheckAvailablePush(const Item& weapon) const = 0;
  virtual bool CheckAvailablePush(EWeaponType weaponType, std::string_view weaponName) const = 0;
  virtual bool CheckEquipAvailable(std::string_view weaponName) const = 0;
  // Any empty slot counts, whatever its segment.
  virtual bool CheckAvailable(std::string_view weaponName) const = 0;
  virtual bool IsIndexEquip(int index) const = 0;

  // Equips the weapon if it can, and else puts it into its reserve. Does not compare names.
  virtual int Push(Item weapon) = 0;
  // Disposes the weapon.
  virtual int Remove(Item weapon) = 0;
  virtual void RemoveAll() = 0;

  // Copies, in slot order.
  virtual std::vector<Item> GetContainsItems() const = 0;
  virtual std::vector<Item> GetEquipedItems() const = 0;
  virtual std::vector<Item> GetNotEquipedItems() const = 0;
  // The whole reserve, whatever the type, with each weapon's slot.
  virtual std::vector<Item> GetNotEquipedItems(EWeaponType weaponType,
                                               std::vector<int>& indexes) const = 0;

  // Moves a held weapon into an empty equip slot. Raises nothing.
  virtual int Equip(Item weapon) = 0;
  virtual int GetIndexByItem(const Item& weapon) const = 0;
  virtual Item GetItem(int index) const = 0;
  virtual Item GetEquipByIndex(int index) const = 0;
  virtual Item GetWeaponByName(std::string_view name) const = 0;
  virtual Item GetWeaponByType(EWeaponType weaponType) const = 0;

  // A second weapon that does not fit the first one's slot moves to a free slot of its own.
  virtual bool Transpose(const Item& first, const Item& second) = 0;
  virtual bool Transpose(int firstIndex, int secondIndex) = 0;

  OnInvetoryItemDelegate<IWeapon> OnAddItem;
  OnInvetoryItemDelegate<IWeapon> OnRemoveItem;
  Event<int, int> OnChangeOrder;
};

class InventoryWeaponGroup final : public IInventoryWeaponGroup {
 public:
  InventoryWeaponGroup(int maxEquipCount, int maxLargeCount, int maxPistolCount);

  int ItemsCount() const override { return MaxItemsCount() - FreeCount(); }
  int EquipItemsCount() const override { return MaxEquipItemsCount() - FreeEquipedCount(); }
  int FreeCount() const override { return _slots.FreeCount(_slots.All()); }
  int FreeEquipedCount() const override { return _slots.FreeCount(_equip); }
  int FreePistolsCount() const override { return _slots.FreeCount(_pistol); }
  int FreeLargeCount() const override { return _slots.FreeCount(_large); }
  int MaxItemsCount() const override { return _slots.All().Length(); }
  int MaxEquipItemsCount() const override { return _equip.Length(); }

  bool CheckAvailablePush(const Item& weapon) const override;
  bool CheckAvailablePush(EWeaponType weaponType, std::string_view weaponName) const override;
  bool CheckEquipAvailable(std::string_view weaponName) const override;
  bool CheckAvailable(std::string_view weaponName) const override;
  bool IsIndexEquip(int index) const override { return _equip.Has(index); }

  int Push(Item weapon) override;
  int Remove(Item weapon) override;
  void RemoveAll() override;

  std::vector<Item> GetContainsItems() const override { return _slots.Held(_slots.All()); }
  std::vector<Item> GetEquipedItems() const override { return _slots.Held(_equip); }
  std::vector<Item> GetNotEquipedItems() const override;
  std::vector<Item> GetNotEquipedItems(EWeaponType, std::vector<int>& indexes) const override;

  int Equip(Item weapon) override;
  int GetIndexByItem(const Item& weapon) const override;
  Item GetItem(int index) const override { return _slots.At(index); }
  Item GetEquipByIndex(int index) const override;
  Item GetWeaponByName(std::string_view name) const override;
  Item GetWeaponByType(EWeaponType weaponType) const override;

  bool Transpose(const Item& first, const Item& second) override;
  bool Transpose(int firstIndex, int secondIndex) override;
  void Dispose() override;

 private:
  using Segment = Slots<IWeapon>::Segment;

  Segment ReserveFor(EWeaponType weaponType) const;
  int AvailableIndex(EWeaponType weaponType) const;
  bool MayLieAt(const Item& weapon, int index) const;

  Segment _equip;
  Segment _large;
  Segment _pistol;
  Slots<IWeapon> _slots;
};

}  // namespace ringfall::game
