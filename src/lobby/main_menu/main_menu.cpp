/*
 * Links the main menu's battle button to its subscribers. A press arrives from the view through
 * the binder, and the enabled state goes back the same way.
 */
#include "lobby/main_menu/main_menu.h"

#include "core/audio/click.h"
#include "liveops/analytics/analytics_events.h"

namespace ringfall::lobby {

using enum EMainMenuLogicUnit;

void MainMenuController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(BattleButtonPressed, this, &MainMenuController::PressBattleButton);
}

void MainMenuController::SetBattleButtonInteractable(bool state) {
  _binder->InvokeEvent(SetBattleButtonState, state);
}

void MainMenuController::SubscribeButtons(EMainMenuButton inputEvent, Delegate<> callback) {
  _subscriber.Subscribe(inputEvent, std::move(callback));
}

// The click sound and the analytics event come before the subscribers, so they are already
// requested when a subscriber starts to act on the press.
void MainMenuController::PressBattleButton() {
  core::PlayClick(*_audio);
  _analytics->SendEventUiButton(liveops::EUiButton::StartBattle);
  _subscriber.Invoke(EMainMenuButton::StartGame);
}

}  // namespace ringfall::lobby
