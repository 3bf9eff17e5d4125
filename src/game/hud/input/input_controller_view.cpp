/*
 * Feeds the screen controls and a few keys into the binder as messages. Clicks are hooked once in
 * BinderInitialize, while the axes, the shot buttons and the keys are polled in each Update. The
 * binder also works the other way: SetLockCursor, sent by the hub, sets the pointer lock.
 */
#include "game/hud/input/input_controller_view.h"

#include "core/stick/stick_controller.h"
#include "core/ui/custom_button.h"
#include "kestrel/input/input.h"

namespace ringfall::game {
namespace {

using enum EInputLogicUnit;

constexpr std::pair<EKey, EInputLogicUnit> kKeys[] = {
    {EKey::Tab, PressTabButton},
    {EKey::Escape, PressEscapeButton},
    {EKey::Digit1, PressWeapon1Slot},
    {EKey::Digit2, PressWeapon2Slot},
    {EKey::Digit3, PressWeaponDefaultSlot},
};

Vec2 ReadAxes(std::string_view horizontal, std::string_view vertical) {
  const VirtualAxes& axes = Input::Current().Axes();
  return {axes.Get(horizontal), axes.Get(vertical)};
}

}  // namespace

void InputControllerView::BinderInitialize(core::BinderRef<EInputLogicUnit> binder) {
  _binder = binder;
  JumpButton->OnClick.Add(Sender(PressJumpButton));
  ActionButton->OnClick.Add(Sender(PressActionButton));
  AimButton->OnClick.Add(Sender(PressAimButton));
  SwitchCameraButton->OnClick.Add(Sender(PressSwitchCameraButton));
  InventoryButton->OnClick.Add(Sender(PressInventoryButton));
  AirdropButton->OnClick.Add(Sender(PressAirdropButton));
  ReloadButton->OnClick.Add(Sender(PressReloadButton));
  AidKitButton->OnClick.Add(Sender(PressAidKitButton));

  _binder->AddListenerObject(SetLockCursor, this,
                             [](bool isLocked) { Input::Current().SetPointerLock(isLocked); });
  // The pointer starts out locked, before any message about it arrives.
  Input::Current().SetPointerLock(true);
  _binder->AddListenerObject(ResetControlls, this, [] {});

  MoveStickController->SetOverlappingButtons({ShotButtonForSniper});
  MoveStickController->SetOnDoubleTapAction(
      {this, [this](bool starts) {
         _binder->InvokeEvent(starts ? PressMoveAreaDoubleTapStart : PressMoveAreaDoubleTapFinish);
       }});
}

void InputControllerView::Update(float /*deltaTime*/) {
  // Nothing is polled until BinderInitialize has stored the binder.
  if (_binder) {
    SendAxes();
    SendShot();
    SendKeys();
  }
}

void InputControllerView::SendAxes() {
  using Stick = core::StickController;
  // Sent in every frame, zeros included, so that letting go of the stick reaches the game as a
  // stop. The aim message of a frame also goes out before its shot message.
  _binder->InvokeEvent(UpdateMoveAxis,
                       ReadAxes(Stick::horizontalAxisName, Stick::verticalAxisName));
  _binder->InvokeEvent(UpdateAimAxis, ReadAxes(kAimAxisX, kAimAxisY));
}

void InputControllerView::SendShot() {
  // One message in each frame in which any of the three is pressed, and still one when two are
  // pressed at once. Whether a shot follows is decided by the receiver.
  if (ShotButton->IsButtonPressed() || ShotButtonForSniper->IsButtonPressed() ||
      FistAttackButton->IsButtonPressed()) {
    _binder->InvokeEvent(PressShotButton);
  }
}

void InputControllerView::SendKeys() {
  const Input& input = Input::Current();
  for (const auto& [key, message] : kKeys) {
    // Alt and Tab together belong to the desktop.
    if (input.WentDown(key) && !input.IsHeld(EKey::Alt)) {
      _binder->InvokeEvent(message);
    }
  }
}

}  // namespace ringfall::game
