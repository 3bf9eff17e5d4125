/*
 * Joins the panes for ammunition, armour, weapons and aid kits into one window. The pane views
 * arrive over the binder, and Initialize ties each of them to its logic and to its part of the
 * inventory. An item thrown out of a pane is passed on through the window's own OnThrowItem, and
 * the view's wishes to open or close go to _onWindowResult.
 */
#include "game/loot/inventory_window/inventory_window.h"

#include "game/inventory/inventory.h"
#include "game/loot/inventory_window/pane_views.h"
#include "game/loot/inventory_window/panes.h"

namespace ringfall::game {

using Unit = EInventoryWindowLogicUnit;

InventoryWindowController::InventoryWindowController(std::shared_ptr<core::IUiUtility> uiUtility)
    : _uiUtility(std::move(uiUtility)),
      _ammoGroupWindow(std::make_shared<InventoryGroupAmmoWindowLogic>()),
      _armorGroupWindow(std::make_shared<InventoryGroupArmorWindowLogic>()),
      _weaponGroupWindow(std::make_shared<InventoryGroupWeaponWindowLogic>()),
      _aidKitsGroupWindow(std::make_shared<InventoryGroupAidKitsWindowLogic>()) {}

template <class PaneView>
void InventoryWindowController::ReceiveView(Unit unit, Handle<PaneView>& view) {
  // The field is captured by reference, so the view that arrives later lands in the controller
  // itself. It gets its dependencies here, before StartPane binds it.
  _binder->AddListenerObject(unit, this, [this, &view](Handle<PaneView> received) {
    view = std::move(received);
    view->SetDependencies(_uiUtility);
  });
}

template <class PaneLogic, class PaneView, class Group>
void InventoryWindowController::StartPane(PaneLogic& logic, const Handle<PaneView>& view,
                                          std::shared_ptr<Group> group) {
  // Bound before Initialize, so that what the logic sends while it takes in its group can reach
  // the view.
  core::BinderExtension::Bind(&logic, view);
  logic.Initialize(std::move(group));
  // The generic lambda takes whatever item type the pane deals in; the window passes on just the
  // item's data.
  logic.OnThrowItem.Add(this, [this](const auto& item) { OnThrowItem(item->Data()); });
}

void InventoryWindowController::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  ReceiveView(Unit::SetBackpackGroupView, _ammoView);
  ReceiveView(Unit::SetWeaponGroupView, _weaponView);
  ReceiveView(Unit::SetArmorGroupView, _armorView);
  ReceiveView(Unit::SetAidKitsGroupView, _aidKitsView);
  // A wish from the view shows or hides nothing here. It is only reported, and Close is what sends
  // Hide.
  _binder->AddListenerObject(Unit::ShowInventoryFromView, this,
                             [this] { _onWindowResult(EInventoryWindowResult::OnOpen); });
  _binder->AddListenerObject(Unit::HideInventoryFromView, this,
                             [this] { _onWindowResult(EInventoryWindowResult::OnClose); });
}

void InventoryWindowController::Initialize(const std::shared_ptr<IInventory>& inventory) {
  // StartPane binds the views that ReceiveView has stored, so they have to be in place once this
  // call is done.
  _binder->InvokeEvent(Unit::InitializeView);
  StartPane(*_ammoGroupWindow, _ammoView, inventory->Ammos());
  StartPane(*_armorGroupWindow, _armorView, inventory->Armor());
  StartPane(*_weaponGroupWindow, _weaponView, inventory->Weapons());
  StartPane(*_aidKitsGroupWindow, _aidKitsView, inventory->AidKits());
  _hasPanes = true;
}

void InventoryWindowController::SetInventoryButtonState(bool state) {
  _binder->InvokeEvent(Unit::SetInventoryButtonState, state);
}

void InventoryWindowController::Close() {
  // Close may come before Initialize, when the panes have no view and so no drag to reset.
  // Otherwise a drag still under way is reset before the window hides.
  if (_hasPanes) {
    _ammoGroupWindow->ResetDragState();
    _armorGroupWindow->ResetDragState();
    _weaponGroupWindow->ResetDragState();
    _aidKitsGroupWindow->ResetDragState();
  }
  _binder->InvokeEvent(Unit::Hide);
}

void InventoryWindowController::Dispose() {
  _ammoGroupWindow->Dispose();
  _armorGroupWindow->Dispose();
  _weaponGroupWindow->Dispose();
  _aidKitsGroupWindow->Dispose();
  _onWindowResult = nullptr;
  OnThrowItem.Clear();
}

}  // namespace ringfall::game
