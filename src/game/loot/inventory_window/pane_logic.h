#pragma once

#include "core/lbv/binder.h"
#include "game/inventory/groups/group_advanced.h"
#include "game/inventory/groups/weapon_group.h"

namespace ringfall::game {

KESTREL_ENUM(EInventoryGroupWindowLogicUnit, InitializeView, RemoveItemFromView, SetItem,
             SetItemCount, Transpose, ResetDragState);
KESTREL_ENUM(EInventoryGroupWeaponWindowLogicUnit, InitializeView, SetWeapon, RemoveWeaponFromView,
             Transpose, UpdateWeaponsText, ResetDragState);

// The two messages that each enum above calls by a name of its own.
template <class Unit>
struct PaneMessages {
  static constexpr Unit kSetSlot = Unit::SetItem;
  static constexpr Unit kThrowSlot = Unit::RemoveItemFromView;
};

template <>
struct PaneMessages<EInventoryGroupWeaponWindowLogicUnit> {
  static constexpr auto kSetSlot = EInventoryGroupWeaponWindowLogicUnit::SetWeapon;
  static constexpr auto kThrowSlot = EInventoryGroupWeaponWindowLogicUnit::RemoveWeaponFromView;
};

template <class TInventoryItem>
struct InventoryGroupElementData {
  int Index = 0;
  // Null for an empty slot.
  std::shared_ptr<TInventoryItem> Item;
};

// The dragged slot, and the one that it was dropped on.
using SlotPair = std::pair<int, int>;

// One pane of the inventory window. It follows its group whether the window is open or not.
template <class Unit, class TInventoryItem, class Group = IInventoryGroupAdvanced<TInventoryItem>>
class IInventoryGroupWindowLogic : public core::ILogic<Unit>, public virtual IDisposable {
 public:
  virtual void Initialize(std::shared_ptr<Group> group) = 0;
  // Gives up a drag in progress.
  virtual void ResetDragState() = 0;

  // The item has left the group by then.
  Event<const std::shared_ptr<TInventoryItem>&> OnThrowItem;
};

using IInventoryGroupWeaponWindowLogic =
    IInventoryGroupWindowLogic<EInventoryGroupWeaponWindowLogicUnit, IWeapon,
                               IInventoryWeaponGroup>;

// What the four panes do alike. Any change redraws every slot from the group as it is then, because
// the group's other listeners move items about while they are being told.
template <class Unit, class TInventoryItem, class Group = IInventoryGroupAdvanced<TInventoryItem>>
class PaneLogic : public IInventoryGroupWindowLogic<Unit, TInventoryItem, Group>, public Listener {
 public:
  void BinderInitialize(core::BinderRef<Unit> binder) final {
    _binder = binder;
    _binder->AddListenerObject(PaneMessages<Unit>::kThrowSlot, this, &PaneLogic::Throw);
    _binder->AddListenerObject(Unit::Transpose, this, [this](SlotPair slots) {
      _group->Transpose(slots.first, slots.second);
      Redraw();
    });
  }

  void Initialize(std::shared_ptr<Group> group) override {
    _group = std::move(group);
    _binder->InvokeEvent(Unit::InitializeView);
    _group->OnAddItem.Add(this, &PaneLogic::Redraw);
    _group->OnRemoveItem.Add(this, &PaneLogic::Redraw);
    _group->OnChangeOrder.Add(this, &PaneLogic::Redraw);
    Redraw();
  }

  void ResetDragState() final { _binder->InvokeEvent(Unit::ResetDragState); }

  void Dispose() override {
    if (_group) {
      _group->OnAddItem.RemoveAll(this);
      _group->OnRemoveItem.RemoveAll(this);
      _group->OnChangeOrder.RemoveAll(this);
    }
    this->OnThrowItem.Clear();
  }

 protected:
  using ElementData = InventoryGroupElementData<TInventoryItem>;

  virtual void Redraw() {
    for (int index = 0; index < _group->MaxItemsCount(); ++index) {
      _binder->InvokeEvent(PaneMessages<Unit>::kSetSlot,
                           ElementData{index, _group->GetItem(index)});
    }
  }

  std::shared_ptr<Group> _group;
  core::BinderRef<Unit> _binder;

 private:
  void Throw(int index) {
    const auto item = _group->GetItem(index);
    if (item && _group->Remove(item) >= 0) {
      this->OnThrowItem(item);
    }
  }
};

// A pane whose items show a quantity that changes.
template <class TInventoryItem>
class CountingPaneLogic : public PaneLogic<EInventoryGroupWindowLogicUnit, TInventoryItem> {
  using Base = PaneLogic<EInventoryGroupWindowLogicUnit, TInventoryItem>;

 public:
  void Initialize(std::shared_ptr<IInventoryGroupAdvanced<TInventoryItem>> group) final {
    Base::Initialize(group);
    group->OnChangeQuantity.Add(this, &CountingPaneLogic::ShowCount);
  }

  void Dispose() final {
    Base::Dispose();
    if (this->_group) {
      this->_group->OnChangeQuantity.RemoveAll(this);
    }
  }

 private:
  void ShowCount(const std::shared_ptr<TInventoryItem>& item, int index) {
    if (index >= 0) {
      this->_binder->InvokeEvent(EInventoryGroupWindowLogicUnit::SetItemCount,
                                 typename Base::ElementData{index, item});
    }
  }
};

}  // namespace ringfall::game
