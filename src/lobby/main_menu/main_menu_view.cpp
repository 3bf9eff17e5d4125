/*
 * Connects the main menu's controls to the binder, and runs the battle button's animations in step
 * with whether it can be pressed.
 */
#include "lobby/main_menu/main_menu_view.h"

namespace ringfall::lobby {

using enum EMainMenuLogicUnit;

void MainMenuView::BinderInitialize(core::BinderRef<EMainMenuLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(ShowWindow, CloseWindow);
  _binder->AddListenerObject(SetBattleButtonState, BattleGameButton, &Button::SetInteractable);
  BattleGameButton->OnClick.Add(Sender(BattleButtonPressed));
}

void StartGameButtonAnimation::SetPlaying(bool isPlaying) {
  // Update calls this again and again, so the three animations are touched only when the value
  // changes. OnDisable leaves false stored, so the next Update with a usable button starts them
  // again.
  if (std::exchange(_buttonState, isPlaying) == isPlaying) {
    return;
  }
  if (isPlaying) {
    AlphaAnimation->Play();
    OscillationAnimation->Play();
    FlashingAnimation->Play();
  } else {
    AlphaAnimation->Stop();
    OscillationAnimation->Stop();
    FlashingAnimation->Stop();
  }
}

}  // namespace ringfall::lobby
