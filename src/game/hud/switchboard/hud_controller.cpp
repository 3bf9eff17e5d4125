/*
 * Turns calls on the HUD into binder messages and keeps no record of what is shown. Calls about a
 * single widget pack their arguments into a payload struct, and the listening view does the actual
 * showing and moving. The binder has to be set before the other calls, since they all go through
 * it.
 */
#include "game/hud/switchboard/hud_controller.h"

namespace ringfall::game {

void HudController::Initialize() {
  // The view uses this flag to decide whether the debug-only widgets may appear.
  _binder->InvokeEvent(LogicUnit::InitializeView,
                       _configsProvider->GetBooleanValue(core::EConfigProperty::IsDebugBuild));
}

void HudController::ShowAllElements() {
  _binder->InvokeEvent(LogicUnit::ShowAllElements);
}

void HudController::HideAllElements() {
  _binder->InvokeEvent(LogicUnit::HideAllElements);
}

void HudController::ActivateHudRoot() {
  _binder->InvokeEvent(LogicUnit::ActivateHudRoot);
}

void HudController::DeactivateHudRoot() {
  _binder->InvokeEvent(LogicUnit::DeactivateHudRoot);
}

void HudController::SetElementState(EHudControllerElement elementName, bool state) {
  _binder->InvokeEvent(LogicUnit::SetElementState, HudElementState{elementName, state});
}

void HudController::SetElementAnchors(EHudControllerElement elementName, const Vec2& anchorMin,
                                      const Vec2& anchorMax) {
  _binder->InvokeEvent(LogicUnit::SetElementAnchors,
                       HudElementAnchors{elementName, anchorMin, anchorMax});
}

void HudController::SetElementAnchoredPosition(EHudControllerElement elementName,
                                               const Vec2& position) {
  _binder->InvokeEvent(LogicUnit::SetElementAnchoredPosition,
                       HudElementPosition{elementName, position});
}

void HudController::SetWeaponButtonsState(bool state) {
  using enum EHudControllerElement;
  // Sends one message for each button, so each of them passes the view's own checks.
  for (const auto button : {AimButton, ShotButton, ShotButtonForSniper, ReloadButton}) {
    SetElementState(button, state);
  }
}

}  // namespace ringfall::game
