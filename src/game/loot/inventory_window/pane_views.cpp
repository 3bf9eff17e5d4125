/*
 * Supplies what sets the panes' views apart: the text that each shows as its count, and whether a
 * drop on another slot moves the item.
 */
#include "game/loot/inventory_window/pane_views.h"

#include "game/inventory/magazine/magazine.h"

namespace ringfall::game {

using WeaponUnit = EInventoryGroupWeaponWindowLogicUnit;

// A stock of 9999 is shown as a number, and 10000 or more as "∞".
constexpr int kEndlessStock = 10000;

void InventoryGroupArmorWindowView::RequestMove(int slot, int targetSlot) {
  _binder->InvokeEvent(EInventoryGroupWindowLogicUnit::Transpose, SlotPair{slot, targetSlot});
}

std::string InventoryGroupAidKitsWindowView::CountOf(const IAidKit& kit) const {
  return std::to_string(kit.AidKitData()->RestoredHp);
}

void InventoryGroupWeaponWindowView::BinderInitialize(core::BinderRef<WeaponUnit> binder) {
  // Goes first, because it sets the `_binder` that the next statement uses.
  PaneView::BinderInitialize(binder);
  _binder->AddListenerObject(WeaponUnit::UpdateWeaponsText, this,
                             &InventoryGroupWeaponWindowView::UpdateWeaponsText);
}

std::string InventoryGroupWeaponWindowView::CountOf(const IWeapon& weapon) const {
  const auto magazine = weapon.WeaponMagazine();
  if (!magazine) {
    return {};
  }
  const int stock = magazine->TotalBulletCount();
  // A clip of 30 with a stock of 90 reads "30/90".
  return fmt::format("{}/{}", magazine->BulletCount(),
                     stock >= kEndlessStock ? "∞" : std::to_string(stock));
}

void InventoryGroupWeaponWindowView::RequestMove(int slot, int targetSlot) {
  _binder->InvokeEvent(WeaponUnit::Transpose, SlotPair{slot, targetSlot});
}

void InventoryGroupWeaponWindowView::UpdateWeaponsText(
    std::vector<std::shared_ptr<IWeapon>> bySlot) {
  for (int index = 0; index < std::ssize(bySlot); ++index) {
    // DrawCount dereferences the item, so empty slots have to be skipped.
    if (bySlot[index]) {
      DrawCount({index, bySlot[index]});
    }
  }
}

}  // namespace ringfall::game
