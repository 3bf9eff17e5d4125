/*
 * Reports tab presses to the logic and disables the tab of the window that the logic names as
 * selected.
 */
#include "lobby/window_bar/lobby_windows_view.h"

namespace ringfall::lobby {

using enum ELobbyWindowsLogicUnit;

void LobbyWindowsView::BinderInitialize(core::BinderRef<ELobbyWindowsLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(Open, Close);
  _binder->AddListenerObject(SelectButton, this, &LobbyWindowsView::SelectTab);
  for (const LobbyWindowButton& tab : WindowButtons) {
    // The window is captured by value, because `tab` is gone when the press comes.
    tab.Button->OnClick.Add(this, [this, window = tab.LobbyWindowType] {
      _binder->InvokeEvent(SelectButtonPressed, window);
    });
  }
  for (const auto& button : CommingSoonButtons) {
    button->OnClick.Add(Sender(CommingSoonPressed));
  }
}

void LobbyWindowsView::SelectTab(ELobbyWindowType selected) {
  for (const LobbyWindowButton& tab : WindowButtons) {
    // Exactly the tabs of other windows are pressable afterwards.
    tab.Button->SetInteractable(tab.LobbyWindowType != selected);
  }
}

}  // namespace ringfall::lobby
