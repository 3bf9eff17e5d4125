/*
 * Defines the messages, the events and the hub that stand between the control view and the game.
 * The view sends EInputLogicUnit messages through the binder, the hub turns them into
 * EInputEvents, and the input builders subscribe to those by button or by axis. One lock gates
 * both kinds, and its changes are announced to a third group of subscribers. UnSubscribeAll drops
 * all three groups, which is how one set of controls gives way to the next.
 */
#pragma once

#include "core/events/event_subscriber.h"
#include "core/lbv/binder.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

// MoveAxis and AimAxis are raised with a Vec2 and must be subscribed through SubscribeAxis; a
// callback given to SubscribeButtons for them would not be called.
KESTREL_ENUM(EInputEvents, MoveAxis, AimAxis, ShotButton, ActionButton, ExitButton, JumpButton,
             TabButton, EscButton, AimButton, ReloadButton, DisconnectButton,
             MoveAreaDoubleTapStart, MoveAreaDoubleTapFinish, Weapon1Slot, Weapon2Slot,
             WeaponDefaultSlot, SwitchCameraButton, RemoveWeaponsButton, InventoryButton,
             AirdropButton, AidKitButton);

// The Update messages carry a Vec2 and the Press messages nothing. SetLockCursor carries a bool
// and goes the other way, from the hub to the view.
KESTREL_ENUM(EInputLogicUnit, UpdateMoveAxis, UpdateAimAxis, PressJumpButton, PressShotButton,
             PressActionButton, PressAimButton, PressTabButton, PressEscapeButton,
             PressSwitchCameraButton, PressRemoveWeaponsButton, PressInventoryButton,
             PressAirdropButton, PressWeapon1Slot, PressWeapon2Slot, PressWeaponDefaultSlot,
             PressReloadButton, PressDisconnectButton, PressAidKitButton,
             PressMoveAreaDoubleTapStart, PressMoveAreaDoubleTapFinish, SetLockCursor,
             SetCommonLockState, ResetControlls);

// Every control reaches the game through this hub. Subscribing twice has no second effect.
class IInputController : public core::ILogic<EInputLogicUnit>, public virtual IDisposable {
 public:
  // Degrees of aim for each pixel that the finger moves.
  virtual float Sensetive() const = 0;
  virtual void SetCursorLockState(bool isLocked) = 0;
  // While locked, no button or axis reaches its subscribers.
  virtual void SetInputLockState(bool isLocked) = 0;
  virtual void SetSensetive(float sensetive) = 0;
  virtual void ResetControlls() = 0;

  // The callback hears of later calls of SetInputLockState; it is not told the state at the time
  // it subscribes.
  virtual void SubscribeChangeLockState(Delegate<bool> callback) = 0;
  virtual void SubscribeButtons(EInputEvents inputEvent, Delegate<> callback) = 0;
  virtual void SubscribeAxis(EInputEvents inputEvent, Delegate<Vec2> callback) = 0;
  virtual void UnSubscribeChangeLockState(const Delegate<bool>& callback) = 0;
  virtual void UnSubscribeButtons(EInputEvents inputEvent, const Delegate<>& callback) = 0;
  virtual void UnSubscribeAxis(EInputEvents inputEvent, const Delegate<Vec2>& callback) = 0;
  virtual void UnSubscribeAll() = 0;
};

class InputController final : public IInputController, public Listener {
 public:
  explicit InputController(float aimSensitive = 0.3f) : _sensetive(aimSensitive) {}

  bool IsInputLocked() const { return _lockInputCurrentState; }

  float Sensetive() const override { return _sensetive; }
  void SetCursorLockState(bool isLocked) override;
  void SetInputLockState(bool isLocked) override;
  void SetSensetive(float sensetive) override { _sensetive = sensetive; }
  void ResetControlls() override;
  void SubscribeChangeLockState(Delegate<bool> callback) override;
  void SubscribeButtons(EInputEvents inputEvent, Delegate<> callback) override;
  void SubscribeAxis(EInputEvents inputEvent, Delegate<Vec2> callback) override;
  void UnSubscribeChangeLockState(const Delegate<bool>& callback) override;
  void UnSubscribeButtons(EInputEvents inputEvent, const Delegate<>& callback) override;
  void UnSubscribeAxis(EInputEvents inputEvent, const Delegate<Vec2>& callback) override;
  void UnSubscribeAll() override;

  void BinderInitialize(core::BinderRef<EInputLogicUnit> binder) override;
  // Drops the subscribers but keeps the binder and the listeners registered with it.
  void Dispose() override { UnSubscribeAll(); }

 private:
  float _sensetive;
  // Kept for IsInputLocked alone; the gating itself is done by SetEnable on the two sets of
  // subscribers below.
  bool _lockInputCurrentState = false;
  Event<bool> _subscribersLockState;
  core::EventSubscriber<EInputEvents> _subscribersButtons;
  core::EventSubscriber<EInputEvents, Vec2> _subscribersAxises;
  core::BinderRef<EInputLogicUnit> _binder;
};

}  // namespace ringfall::game
