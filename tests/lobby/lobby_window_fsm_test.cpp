/*
 * Drives the lobby window state machine over fake windows, checking which windows are open
 * together and which changes are reported. Requests go through Advance, the machine acts on the
 * registry, and the fakes and the change event record the outcome. Requests that have no
 * transition throw and must leave both untouched.
 */
#include "lobby/lobby_windows/lobby_window_fsm.h"

#include "core/windows/window_controller.h"
#include "testing/engine_test.h"
#include "testing/fake_windows.h"

namespace ringfall::lobby {
namespace {

using enum ELobbyWindowType;
using Windows = std::vector<ELobbyWindowType>;

class LobbyWindowFsmTest : public EngineTest {
 protected:
  LobbyWindowFsmTest() {
    // The machine starts with the main menu and General already open, so the fakes are set that
    // way before Initialize.
    _windows[MainMenu].IsOpen = true;
    _windows[General].IsOpen = true;
    _fsm.OnChangeWindow.Add(this, [this](ELobbyWindowType window) { _reported.push_back(window); });
    _fsm.Initialize(MainMenu);
  }

  Windows OpenAfter(const Windows& requests) {
    for (const auto type : requests) {
      _fsm.Advance(type);
    }
    return _windows.Open();
  }

  std::shared_ptr<ILobbyWindowRegistry> _registry =
      std::make_shared<core::WindowController<ELobbyWindowType>>();
  FakeWindows<ELobbyWindowType> _windows{*_registry};
  LobbyWindowFsm _fsm{_registry};
  Windows _reported;
};

TEST_F(LobbyWindowFsmTest, EachWindowOpensWithItsCompanionsAndTheCurrentOneIsStillReported) {
  EXPECT_EQ(OpenAfter({}), (Windows{MainMenu, General}));
  EXPECT_EQ(OpenAfter({MainMenu}), (Windows{MainMenu, General}));
  EXPECT_EQ(OpenAfter({ShopSkins}), (Windows{ShopSkins, General}));
  // The menu is open again beside SelectMode although the request came from ShopSkins, and General
  // is closed.
  EXPECT_EQ(OpenAfter({SelectMode}), (Windows{MainMenu, SelectMode}));
  EXPECT_EQ(OpenAfter({MainMenu, RoomSelectorWindow, RoomCreatorWindow}),
            Windows{RoomCreatorWindow});
  EXPECT_EQ(OpenAfter({RoomSelectorWindow, MainMenu}), (Windows{MainMenu, General}));
  // Eight requests give eight reports: Initialize adds none, and the first MainMenu is the request
  // for the window that was already current.
  EXPECT_EQ(_reported, (Windows{MainMenu, ShopSkins, SelectMode, MainMenu, RoomSelectorWindow,
                                RoomCreatorWindow, RoomSelectorWindow, MainMenu}));
}

TEST_F(LobbyWindowFsmTest, EverySettingsPageLeadsBackToTheMenuWithItsTabs) {
  for (const auto page :
       {SettingsLanguage, SettingsServer, SettingsControlls, SettingsViewFilter}) {
    SCOPED_TRACE(EnumName(page));
    // Each page is entered twice, to try both ways out: back to SettingsGeneral, and straight to
    // MainMenu, where the next round begins.
    EXPECT_EQ(OpenAfter({SettingsGeneral, page}), Windows{page});
    EXPECT_EQ(OpenAfter({SettingsGeneral}), Windows{SettingsGeneral});
    EXPECT_EQ(OpenAfter({page, MainMenu}), (Windows{MainMenu, General}));
  }
}

TEST_F(LobbyWindowFsmTest, ARefusedRequestChangesAndReportsNothing) {
  EXPECT_THROWS_TEXT(_fsm.Advance(RoomCreatorWindow), "MainMenu->RoomCreatorWindow");
  OpenAfter({RoomSelectorWindow, RoomCreatorWindow});
  // Forgets the two valid moves, so the later emptiness speaks of the refused request alone.
  _reported.clear();
  EXPECT_THROWS_TEXT(_fsm.Advance(MainMenu), "RoomCreatorWindow->MainMenu");
  EXPECT_EQ(OpenAfter({}), Windows{RoomCreatorWindow});
  EXPECT_TRUE(_reported.empty());
  EXPECT_EQ(_fsm.CurrentState(), RoomCreatorWindow);
}

}  // namespace
}  // namespace ringfall::lobby
