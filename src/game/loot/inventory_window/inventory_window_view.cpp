/*
 * Turns window messages into the state of scene objects, and button clicks into messages. Once
 * bound, it waits for InitializeView and answers by sending its four pane views.
 */
#include "game/loot/inventory_window/inventory_window_view.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

using Unit = EInventoryWindowLogicUnit;

void InventoryWindowView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  _binder->AddListenerObject(Unit::InitializeView, this, &InventoryWindowView::SendPanes);
  _binder->AddListenerObject(Unit::SetInventoryButtonState, this,
                             &InventoryWindowView::SetInventoryButtonState);
  _binder->AddListenerObject(Unit::Show, this, [this] { InventoryObject->SetActive(true); });
  _binder->AddListenerObject(Unit::Hide, this, [this] { InventoryObject->SetActive(false); });
  // Only this button is optional; the two close buttons are used unchecked and have to be set.
  if (InventoryButton) {
    InventoryButton->OnClick.Add(Sender(Unit::ShowInventoryFromView));
  }
  CloseButton->OnClick.Add(Sender(Unit::HideInventoryFromView));
  BackgroundCloseButton->OnClick.Add(Sender(Unit::HideInventoryFromView));
}

void InventoryWindowView::SetInventoryButtonState(bool state) {
  if (InventoryButton) {
    InventoryButton->Object().SetActive(state);
  }
}

// Runs inside the InitializeView call, so listeners for these four units have to be registered
// before that message is raised. The ammo pane travels as the backpack group.
void InventoryWindowView::SendPanes() {
  _binder->InvokeEvent(Unit::SetBackpackGroupView, AmmoPane);
  _binder->InvokeEvent(Unit::SetWeaponGroupView, WeaponPane);
  _binder->InvokeEvent(Unit::SetArmorGroupView, ArmorPane);
  _binder->InvokeEvent(Unit::SetAidKitsGroupView, AidKitsPane);
}

}  // namespace ringfall::game
