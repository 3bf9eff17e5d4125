/*
 * Passes control messages from the binder on to the subscribers in the game. BinderInitialize must
 * run before the cursor and reset calls, because those send through the stored binder. Messages
 * without a value go through the button table, the two axes carry a Vec2, and the lock switches
 * both sets of subscribers together.
 */
#include "game/hud/input/input_controller.h"

namespace ringfall::game {
namespace {

using enum EInputLogicUnit;
using enum EInputEvents;

// Pairs a message with the event it raises; a button without a row here does not reach its
// subscribers.
constexpr std::pair<EInputLogicUnit, EInputEvents> kButtons[] = {
    {PressJumpButton, JumpButton},
    {PressShotButton, ShotButton},
    {PressActionButton, ActionButton},
    {PressAimButton, AimButton},
    {PressTabButton, TabButton},
    {PressEscapeButton, EscButton},
    {PressSwitchCameraButton, SwitchCameraButton},
    {PressRemoveWeaponsButton, RemoveWeaponsButton},
    {PressInventoryButton, InventoryButton},
    {PressAirdropButton, AirdropButton},
    {PressWeapon1Slot, Weapon1Slot},
    {PressWeapon2Slot, Weapon2Slot},
    {PressWeaponDefaultSlot, WeaponDefaultSlot},
    {PressReloadButton, ReloadButton},
    {PressDisconnectButton, DisconnectButton},
    {PressAidKitButton, AidKitButton},
    {PressMoveAreaDoubleTapStart, MoveAreaDoubleTapStart},
    {PressMoveAreaDoubleTapFinish, MoveAreaDoubleTapFinish},
};

}  // namespace

void InputController::BinderInitialize(core::BinderRef<EInputLogicUnit> binder) {
  _binder = binder;
  for (const auto& button : kButtons) {
    // The event is copied into the lambda, which outlives the loop variable.
    _binder->AddListenerObject(
        button.first, this, [this, event = button.second] { _subscribersButtons.Invoke(event); });
  }
  _binder->AddListenerVector2(UpdateMoveAxis, this,
                              [this](Vec2 stick) { _subscribersAxises.Invoke(MoveAxis, stick); });
  // The sensitivity is read at each message, so a change works from the next one on. At 0.3, 10
  // pixels become 3 degrees.
  _binder->AddListenerVector2(UpdateAimAxis, this, [this](Vec2 pixels) {
    _subscribersAxises.Invoke(AimAxis, pixels * _sensetive);
  });
}

void InputController::SetCursorLockState(bool isLocked) {
  _binder->InvokeEvent(SetLockCursor, isLocked);
}

void InputController::SetInputLockState(bool isLocked) {
  _lockInputCurrentState = isLocked;
  _subscribersButtons.SetEnable(!isLocked);
  _subscribersAxises.SetEnable(!isLocked);
  // Told last, when buttons and axes are already switched, and on every call, even if the state is
  // the same as before.
  _subscribersLockState(isLocked);
}

void InputController::ResetControlls() {
  // The qualifier is needed: inside this method the bare name means the method itself.
  _binder->InvokeEvent(EInputLogicUnit::ResetControlls);
}

void InputController::SubscribeChangeLockState(Delegate<bool> callback) {
  _subscribersLockState.AddOnce(std::move(callback));
}

void InputController::SubscribeButtons(EInputEvents inputEvent, Delegate<> callback) {
  _subscribersButtons.Subscribe(inputEvent, std::move(callback));
}

void InputController::SubscribeAxis(EInputEvents inputEvent, Delegate<Vec2> callback) {
  _subscribersAxises.Subscribe(inputEvent, std::move(callback));
}

void InputController::UnSubscribeChangeLockState(const Delegate<bool>& callback) {
  _subscribersLockState.Remove(callback);
}

void InputController::UnSubscribeButtons(EInputEvents inputEvent, const Delegate<>& callback) {
  _subscribersButtons.UnSubscribe(inputEvent, callback);
}

void InputController::UnSubscribeAxis(EInputEvents inputEvent, const Delegate<Vec2>& callback) {
  _subscribersAxises.UnSubscribe(inputEvent, callback);
}

void InputController::UnSubscribeAll() {
  // The lock listeners go too, so whoever builds new controls has to add them again. The lock flag
  // stays as it is.
  _subscribersLockState.Clear();
  _subscribersButtons.UnSubscribeAll();
  _subscribersAxises.UnSubscribeAll();
}

}  // namespace ringfall::game
