/*
 * Adds to the shared pane logic what ammo and weapons need beyond it. The ammo pane sorts its
 * group before drawing. The weapon pane subscribes to a weapon's magazine when the weapon is
 * added, unsubscribes when it leaves or on Dispose, and resends the slots when a clip or stock
 * changes.
 */
#include "game/loot/inventory_window/panes.h"

#include "game/inventory/magazine/magazine.h"

namespace ringfall::game {

using WeaponPane = InventoryGroupWeaponWindowLogic;

void InventoryGroupAmmoWindowLogic::Redraw() {
  _group->Sort([](const IAmmo& first, const IAmmo& second) {
    // Negative when the first has the lower SortOrder: 2 against 5 gives -3.
    return first.AmmoData()->SortOrder - second.AmmoData()->SortOrder;
  });
  CountingPaneLogic::Redraw();
}

void InventoryGroupWeaponWindowLogic::Initialize(std::shared_ptr<IInventoryWeaponGroup> weapons) {
  PaneLogic::Initialize(weapons);
  weapons->OnAddItem.Add(this, &WeaponPane::Follow);
  weapons->OnRemoveItem.Add(this, &WeaponPane::Forget);
}

void InventoryGroupWeaponWindowLogic::Dispose() {
  PaneLogic::Dispose();
  // Weapons still in the group can outlive this pane, so their magazines must drop it. Without a
  // group, as when Initialize never ran, the loop is skipped.
  for (int index = 0; _group && index < _group->MaxItemsCount(); ++index) {
    Forget(_group->GetItem(index), index);
  }
}

void InventoryGroupWeaponWindowLogic::Follow(const std::shared_ptr<IWeapon>& weapon, int) {
  if (const auto magazine = weapon->WeaponMagazine()) {
    magazine->OnChangeBullet.Add(this, &WeaponPane::UpdateWeaponsText);
    magazine->OnChangeAmmo.Add(this, &WeaponPane::UpdateWeaponsText);
  }
}

void InventoryGroupWeaponWindowLogic::Forget(const std::shared_ptr<IWeapon>& weapon, int) {
  // Dispose passes null for an empty slot.
  if (const auto magazine = weapon ? weapon->WeaponMagazine() : nullptr) {
    magazine->OnChangeBullet.RemoveAll(this);
    magazine->OnChangeAmmo.RemoveAll(this);
  }
}

// The reserve's slots too: their stock is the same ammunition, and would else go stale.
void InventoryGroupWeaponWindowLogic::UpdateWeaponsText() {
  std::vector<std::shared_ptr<IWeapon>> bySlot;
  for (int index = 0; index < _group->MaxItemsCount(); ++index) {
    bySlot.push_back(_group->GetItem(index));
  }
  _binder->InvokeEvent(EInventoryGroupWeaponWindowLogicUnit::UpdateWeaponsText, std::move(bySlot));
}

}  // namespace ringfall::game
