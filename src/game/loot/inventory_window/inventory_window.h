/*
 * Joins the inventory window to its view through one set of messages carried by a binder. The view
 * listens for InitializeView, SetInventoryButtonState, Show and Hide, and raises the other six
 * itself: four that hand over its pane views and two for taps on its buttons. The controller holds
 * a logic and a view handle for each of the four panes.
 */
#pragma once

#include "core/lbv/binder.h"
#include "core/windows/window.h"
#include "game/inventory/items/item_data.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IUiUtility;
}

namespace ringfall::game {

class IInventory;
// Forward declarations are enough, because the panes are held only behind shared_ptr and Handle.
// Code that calls into a pane has to include panes.h or pane_views.h itself.
class InventoryGroupAidKitsWindowLogic;
class InventoryGroupAidKitsWindowView;
class InventoryGroupAmmoWindowLogic;
class InventoryGroupAmmoWindowView;
class InventoryGroupArmorWindowLogic;
class InventoryGroupArmorWindowView;
class InventoryGroupWeaponWindowLogic;
class InventoryGroupWeaponWindowView;

// What the player asks for; the scene's window machine then calls Show or Close.
KESTREL_ENUM(EInventoryWindowResult, OnOpen, OnClose);

KESTREL_ENUM(EInventoryWindowLogicUnit, InitializeView, SetInventoryButtonState,
             SetBackpackGroupView, SetWeaponGroupView, SetArmorGroupView, SetAidKitsGroupView, Show,
             Hide, ShowInventoryFromView, HideInventoryFromView);

// The local player's inventory as four panes, in which items are reordered and thrown out.
class IInventoryWindow : public core::ILogic<EInventoryWindowLogicUnit>,
                         public core::IWindow,
                         public virtual IDisposable {
 public:
  virtual void Initialize(const std::shared_ptr<IInventory>& inventory) = 0;
  // The window's own button, not the HUD's.
  virtual void SetInventoryButtonState(bool state) = 0;
  // Replaces the earlier subscriber.
  virtual void SubscribeWindowResult(Delegate<EInventoryWindowResult> onWindowResult) = 0;

  // The item has left the inventory by then.
  Event<const std::shared_ptr<IInventoryItemData>&> OnThrowItem;
};

class InventoryWindowController final : public IInventoryWindow, public Listener {
 public:
  using Inject = Needs<core::IUiUtility>;
  explicit InventoryWindowController(std::shared_ptr<core::IUiUtility> uiUtility);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize(const std::shared_ptr<IInventory>& inventory) override;
  void SetInventoryButtonState(bool state) override;
  void SubscribeWindowResult(Delegate<EInventoryWindowResult> onWindowResult) override {
    _onWindowResult = std::move(onWindowResult);
  }
  // Only raises the message, on which the view activates the window's object; the result
  // subscriber is not told. `_binder` is used unchecked, so it has to be set first.
  void Show() override { _binder->InvokeEvent(LogicUnit::Show); }
  void Close() override;
  void Dispose() override;

 private:
  // PaneView has to match the handle that the view sends under that unit: the ammo view for
  // SetBackpackGroupView, for example.
  template <class PaneView>
  void ReceiveView(LogicUnit unit, Handle<PaneView>& view);
  // Group is a parameter because the weapon pane takes an IInventoryWeaponGroup, while the others
  // take an IInventoryGroupAdvanced of their item.
  template <class PaneLogic, class PaneView, class Group>
  void StartPane(PaneLogic& logic, const Handle<PaneView>& view, std::shared_ptr<Group> group);

  std::shared_ptr<core::IUiUtility> _uiUtility;
  std::shared_ptr<InventoryGroupAmmoWindowLogic> _ammoGroupWindow;
  std::shared_ptr<InventoryGroupArmorWindowLogic> _armorGroupWindow;
  std::shared_ptr<InventoryGroupWeaponWindowLogic> _weaponGroupWindow;
  std::shared_ptr<InventoryGroupAidKitsWindowLogic> _aidKitsGroupWindow;
  Handle<InventoryGroupAmmoWindowView> _ammoView;
  Handle<InventoryGroupArmorWindowView> _armorView;
  Handle<InventoryGroupWeaponWindowView> _weaponView;
  Handle<InventoryGroupAidKitsWindowView> _aidKitsView;
  bool _hasPanes = false;
  core::BinderRef<LogicUnit> _binder;
  Delegate<EInventoryWindowResult> _onWindowResult;
};

}  // namespace ringfall::game
