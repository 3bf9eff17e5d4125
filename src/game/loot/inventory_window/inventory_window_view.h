/*
 * Holds the scene handles that the window's messages act on: the panes it passes on, the buttons
 * it listens to and the object it shows or hides.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "kestrel/ui/control.h"

namespace ringfall::game {

class InventoryWindowView final : public core::View<EInventoryWindowLogicUnit> {
 public:
  // The button handles have to be set by now, since their clicks are hooked here.
  void BinderInitialize(core::BinderRef<EInventoryWindowLogicUnit> binder) override;

  Handle<InventoryGroupAmmoWindowView> AmmoPane;
  Handle<InventoryGroupArmorWindowView> ArmorPane;
  Handle<InventoryGroupWeaponWindowView> WeaponPane;
  Handle<InventoryGroupAidKitsWindowView> AidKitsPane;
  // May be absent.
  Handle<Button> InventoryButton;
  Handle<Button> CloseButton;
  Handle<Button> BackgroundCloseButton;
  // The whole window; it starts inactive.
  Handle<SceneObject> InventoryObject;

 private:
  void SetInventoryButtonState(bool state);
  void SendPanes();
};

}  // namespace ringfall::game
