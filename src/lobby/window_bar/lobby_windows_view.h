#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "lobby/window_bar/lobby_windows.h"

namespace ringfall::lobby {

// A tab must be pressable only where the window machine has a way to its window.
struct LobbyWindowButton {
  Handle<kestrel::Button> Button;
  ELobbyWindowType LobbyWindowType = ELobbyWindowType::MainMenu;
};

class LobbyWindowsView final : public core::WindowView<ELobbyWindowsLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ELobbyWindowsLogicUnit> binder) override;

  std::vector<LobbyWindowButton> WindowButtons;
  std::vector<Handle<Button>> CommingSoonButtons;

 private:
  void SelectTab(ELobbyWindowType selected);
};

}  // namespace ringfall::lobby
