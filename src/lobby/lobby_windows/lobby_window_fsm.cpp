/*
 * Holds the rules for which lobby window may follow which, and which windows are visible together.
 * Initialize stores each permitted step with a handler that calls Open, and Advance runs the
 * machine and then tells the listeners. Without Initialize there are no steps to take.
 */
#include "lobby/lobby_windows/lobby_window_fsm.h"

namespace ringfall::lobby {
namespace {

using enum ELobbyWindowType;

// Windows are shown in the order listed. ShopSkins gives the tab bar and then the shop, while
// RankWindow takes the default and stands alone.
std::vector<ELobbyWindowType> WindowsShownFor(ELobbyWindowType target) {
  switch (target) {
    case MainMenu:
      return {MainMenu, General};
    case ShopSkins:
      return {General, ShopSkins};
    case SelectMode:
      return {MainMenu, SelectMode};
    default:
      return {target};
  }
}

}  // namespace

// Each entry permits one direction only, so a way back needs its own entry. RoomCreatorWindow, for
// example, is reached from the main menu in two steps, through RoomSelectorWindow.
void LobbyWindowFsm::Initialize(ELobbyWindowType windowType) {
  Allow(MainMenu, {SettingsGeneral, RoomSelectorWindow, SettingsServer, SettingsLanguage, ShopSkins,
                   SelectMode, RankWindow});
  Allow(ShopSkins, {MainMenu, SelectMode, SettingsGeneral});
  Allow(SettingsGeneral, {SettingsLanguage, SettingsServer, SettingsControlls, MainMenu, ShopSkins,
                          SettingsViewFilter});
  Allow(SettingsLanguage, {SettingsGeneral, MainMenu});
  Allow(SettingsServer, {SettingsGeneral, MainMenu});
  Allow(SettingsControlls, {SettingsGeneral, MainMenu});
  Allow(SettingsViewFilter, {MainMenu, SettingsGeneral});
  Allow(RoomSelectorWindow, {MainMenu, RoomCreatorWindow});
  Allow(RoomCreatorWindow, {RoomSelectorWindow});
  Allow(SelectMode, {MainMenu});
  Allow(RankWindow, {MainMenu});
  _fsm.Initialize(windowType);
}

// The machine moves before the report, so a request that makes it throw is not reported.
void LobbyWindowFsm::Advance(ELobbyWindowType windowType) {
  _fsm.Advance(windowType);
  OnChangeWindow(windowType);
}

void LobbyWindowFsm::Allow(ELobbyWindowType from, std::initializer_list<ELobbyWindowType> targets) {
  for (const ELobbyWindowType to : targets) {
    _fsm.AddTransition(from, to, {this, [this, to] { Open(to); }});
  }
}

void LobbyWindowFsm::Open(ELobbyWindowType target) {
  // Constructing from the weak pointer throws std::bad_weak_ptr if the registry is gone, where
  // lock() would give null.
  const std::shared_ptr windows(_windowController);
  windows->CloseAllWindows();
  for (const ELobbyWindowType window : WindowsShownFor(target)) {
    windows->ShowWindow(window);
  }
}

}  // namespace ringfall::lobby
