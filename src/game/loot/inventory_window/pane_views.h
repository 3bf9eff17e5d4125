/*
 * Draws a pane's slots from its logic's messages and sends the player's gestures back. PaneView is
 * both ends at once: a View that hears the binder, and a PaneGesture whose requests it raises as
 * messages. Slots are matched by index alone, so Elements needs at least as many entries as the
 * group has slots.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/loot/inventory_window/pane_gesture.h"
#include "game/loot/inventory_window/panes.h"

namespace ringfall::game {

// Draws one element for each slot of a group.
template <class Unit, class TInventoryItem>
class PaneView : public core::View<Unit>, public PaneGesture {
 public:
  void BinderInitialize(core::BinderRef<Unit> binder) override {
    this->_binder = binder;
    binder->AddListenerObject(Unit::InitializeView, this, &PaneView::Clear);
    // EndDrag is protected in PaneGesture, so its address can be taken only through the derived
    // class's name.
    binder->AddListenerObject(Unit::ResetDragState, this, &PaneView::EndDrag);
    binder->AddListenerObject(PaneMessages<Unit>::kSetSlot, this, &PaneView::Draw);
    // The weapon enum has no SetItemCount, so this branch drops out for it; weapons refresh their
    // counts through UpdateWeaponsText.
    if constexpr (requires { Unit::SetItemCount; }) {
      binder->AddListenerObject(Unit::SetItemCount, this, &PaneView::DrawCount);
    }
  }

 protected:
  using ElementData = InventoryGroupElementData<TInventoryItem>;

  virtual std::string CountOf(const TInventoryItem& item) const {
    return std::to_string(item.Quantity());
  }

  // The item must not be null, and an index beyond Elements throws.
  void DrawCount(ElementData slot) { Elements.at(slot.Index)->SetCountText(CountOf(*slot.Item)); }

 private:
  // Elements beyond the group's last slot stay as this leaves them, since Draw is never sent for
  // them.
  void Clear() {
    for (const auto& element : Elements) {
      element->SetEmptyState(true);
    }
  }

  void Draw(ElementData slot) {
    InventoryGroupElementView& element = *Elements.at(slot.Index);
    if (slot.Item) {
      element.SetItemSprite(slot.Item->Data()->Icon());
      element.SetNameText(slot.Item->Name());
      DrawCount(slot);
    }
    // An empty slot keeps its former icon and texts; only this flag changes.
    element.SetEmptyState(!slot.Item);
  }

  void RequestThrow(int slot) final {
    this->_binder->InvokeEvent(PaneMessages<Unit>::kThrowSlot, slot);
  }
};

// Keeps the empty RequestMove: the ammo logic sorts its group on every redraw, which would undo a
// move.
class InventoryGroupAmmoWindowView final : public PaneView<EInventoryGroupWindowLogicUnit, IAmmo> {
};

// The first slot holds the armor that is worn.
class InventoryGroupArmorWindowView final
    : public PaneView<EInventoryGroupWindowLogicUnit, IArmor> {
 private:
  void RequestMove(int slot, int targetSlot) override;
};

// Counts the hit points that each kit restores.
class InventoryGroupAidKitsWindowView final
    : public PaneView<EInventoryGroupWindowLogicUnit, IAidKit> {
 private:
  std::string CountOf(const IAidKit& kit) const override;
};

// Counts each weapon's clip and stock.
class InventoryGroupWeaponWindowView final
    : public PaneView<EInventoryGroupWeaponWindowLogicUnit, IWeapon> {
 public:
  void BinderInitialize(core::BinderRef<EInventoryGroupWeaponWindowLogicUnit> binder) override;

 private:
  std::string CountOf(const IWeapon& weapon) const override;
  void RequestMove(int slot, int targetSlot) override;
  // The position in the list is the slot, with null for an empty one.
  void UpdateWeaponsText(std::vector<std::shared_ptr<IWeapon>> bySlot);
};

}  // namespace ringfall::game
