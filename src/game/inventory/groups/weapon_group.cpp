/*
 * Holds weapons in one row of slots split into three stretches: equipped, reserve for large
 * weapons and reserve for pistols. Push takes an equipped slot first and falls back on the reserve
 * for the weapon's type, and Transpose refuses a move that would leave a weapon in the wrong
 * reserve. Indexes count over the whole row, so an index alone tells the stretch. Only the Check
 * methods look for a weapon of the same name, so a caller who wants no doubles asks them before
 * Push.
 */
#include "game/inventory/groups/weapon_group.h"

#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

using Item = IInventoryWeaponGroup::Item;

// Each stretch starts where the one before ends, so the members have to be declared in this order.
// Counts of 2, 3 and 1 give equipped 0 to 1, large 2 to 4, pistol 5 and six slots.
InventoryWeaponGroup::InventoryWeaponGroup(int maxEquipCount, int maxLargeCount, int maxPistolCount)
    : _equip{0, maxEquipCount},
      _large{_equip.End, _equip.End + maxLargeCount},
      _pistol{_large.End, _large.End + maxPistolCount},
      _slots(_pistol.End) {}

bool InventoryWeaponGroup::CheckAvailablePush(const Item& weapon) const {
  return CheckAvailablePush(weapon->WeaponType(), weapon->Name());
}

bool InventoryWeaponGroup::CheckAvailablePush(EWeaponType weaponType,
                                              std::string_view weaponName) const {
  return AvailableIndex(weaponType) >= 0 && !GetWeaponByName(weaponName);
}

bool InventoryWeaponGroup::CheckEquipAvailable(std::string_view weaponName) const {
  return FreeEquipedCount() > 0 && !GetWeaponByName(weaponName);
}

bool InventoryWeaponGroup::CheckAvailable(std::string_view weaponName) const {
  return FreeCount() > 0 && !GetWeaponByName(weaponName);
}

int InventoryWeaponGroup::Push(Item weapon) {
  const int index = weapon ? AvailableIndex(weapon->WeaponType()) : -1;
  if (index >= 0) {
    _slots.At(index) = weapon;
    OnAddItem(weapon, index);
  }
  return index;
}

int InventoryWeaponGroup::Remove(Item weapon) {
  // Gives -1 for null as well, so a null weapon is never disposed.
  const int index = GetIndexByItem(weapon);
  if (index >= 0) {
    weapon->Dispose();
    _slots.At(index) = nullptr;
    OnRemoveItem(weapon, index);
  }
  return index;
}

void InventoryWeaponGroup::RemoveAll() {
  for (int index = 0; index < MaxItemsCount(); ++index) {
    Remove(GetItem(index));
  }
  _slots.Clear();
}

std::vector<Item> InventoryWeaponGroup::GetNotEquipedItems() const {
  // The two reserves lie side by side, so one segment covers both.
  return _slots.Held({_large.First, _pistol.End});
}

std::vector<Item> InventoryWeaponGroup::GetNotEquipedItems(EWeaponType,
                                                           std::vector<int>& indexes) const {
  auto weapons = GetNotEquipedItems();
  // The indexes run parallel to the returned weapons; whatever the caller had in the list is
  // dropped.
  indexes.clear();
  for (const Item& weapon : weapons) {
    indexes.push_back(GetIndexByItem(weapon));
  }
  return weapons;
}

int InventoryWeaponGroup::Equip(Item weapon) {
  const int index = _slots.IndexOf(nullptr, _equip);
  if (index >= 0) {
    // The weapon has to be in the group already: for any other the index is -1 and Swap throws. No
    // event is raised.
    _slots.Swap(GetIndexByItem(weapon), index);
  }
  return index;
}

int InventoryWeaponGroup::GetIndexByItem(const Item& weapon) const {
  return weapon ? _slots.IndexOf(weapon, _slots.All()) : -1;
}

Item InventoryWeaponGroup::GetEquipByIndex(int index) const {
  if (index >= _equip.Length()) {
    throw Error("The index exceeds the tolerance.");
  }
  return GetItem(_equip.First + index);
}

Item InventoryWeaponGroup::GetWeaponByName(std::string_view name) const {
  return _slots.Find([name](const IWeapon& weapon) { return weapon.Name() == name; });
}

Item InventoryWeaponGroup::GetWeaponByType(EWeaponType weaponType) const {
  return _slots.Find([=](const IWeapon& weapon) { return weapon.WeaponType() == weaponType; });
}

bool InventoryWeaponGroup::Transpose(const Item& first, const Item& second) {
  return Transpose(GetIndexByItem(first), GetIndexByItem(second));
}

bool InventoryWeaponGroup::Transpose(int firstIndex, int secondIndex) {
  if (!_slots.All().Has(firstIndex) || !_slots.All().Has(secondIndex) ||
      !MayLieAt(GetItem(firstIndex), secondIndex)) {
    return false;
  }
  const Item displaced = GetItem(secondIndex);
  // A displaced weapon that may not lie at firstIndex goes to a free slot for its type instead.
  // With the slots 2, 3 and 1, moving a large weapon from 2 to 0 sends a pistol there to 1 if that
  // is empty, else to 5.
  const int displacedTo =
      MayLieAt(displaced, firstIndex) ? firstIndex : AvailableIndex(displaced->WeaponType());
  if (displacedTo < 0) {
    return false;
  }
  _slots.Swap(firstIndex, secondIndex);
  // The first swap left the displaced weapon at firstIndex, and this one takes it on to its slot
  // and leaves firstIndex empty. When it stays at firstIndex, this changes nothing.
  _slots.Swap(firstIndex, displacedTo);
  OnChangeOrder(displacedTo, secondIndex);
  return true;
}

void InventoryWeaponGroup::Dispose() {
  _slots.Clear();
  OnAddItem.Clear();
  OnRemoveItem.Clear();
}

InventoryWeaponGroup::Segment InventoryWeaponGroup::ReserveFor(EWeaponType weaponType) const {
  // Every type other than Pistol counts as large.
  return weaponType == EWeaponType::Pistol ? _pistol : _large;
}

int InventoryWeaponGroup::AvailableIndex(EWeaponType weaponType) const {
  const int equipIndex = _slots.IndexOf(nullptr, _equip);
  return equipIndex >= 0 ? equipIndex : _slots.IndexOf(nullptr, ReserveFor(weaponType));
}

bool InventoryWeaponGroup::MayLieAt(const Item& weapon, int index) const {
  // An empty slot may be moved anywhere, and the equipped stretch takes every type.
  return !weapon || _equip.Has(index) || ReserveFor(weapon->WeaponType()).Has(index);
}

}  // namespace ringfall::game
