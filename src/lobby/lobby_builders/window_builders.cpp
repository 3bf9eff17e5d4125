/*
 * Registers the lobby's window controllers and turns the results that windows report into requests
 * to the window state machine. The first builder files each controller under its window type, then
 * starts the machine at the main menu. The second subscribes to the windows, looks each result up
 * in a small map and advances the machine to the window found there. The machine gets its
 * transitions in Initialize, so that has to happen before the first result arrives.
 */
#include "lobby/lobby_builders/window_builders.h"

#include "lobby/main_menu/main_menu.h"
#include "lobby/rank/rank_window.h"
#include "lobby/room_creator/room_creator.h"
#include "lobby/room_list/room_selector.h"
#include "lobby/search_game/search_game.h"
#include "lobby/select_mode/select_mode.h"
#include "lobby/window_bar/lobby_windows.h"
#include "shop/settings/controls/settings_controls.h"
#include "shop/settings/general/settings_general.h"
#include "shop/settings/language/settings_language.h"
#include "shop/settings/server/settings_server.h"
#include "shop/settings/view_filter/settings_view_filter.h"
#include "shop/skins_window/shop_skins.h"

namespace ringfall::lobby {

using namespace shop;
using enum ELobbyWindowType;

void WindowControllerBuilderLobby::Build() {
  Add<IRoomCreatorController>(RoomCreatorWindow);
  Add<ISettingsLanguageController>(SettingsLanguage);
  Add<ISettingsServerController>(SettingsServer);
  Add<IMainMenuController>(MainMenu);
  Add<IShopSkinsController>(ShopSkins);
  Add<ILobbyWindowsController>(General);
  Add<ISelectModeController>(SelectMode);
  Add<IRankWindowController>(RankWindow);
  Add<ISettingsGeneralController>(SettingsGeneral);
  Add<ISettingsControlsController>(SettingsControlls);
  Add<ISettingsViewFilterController>(SettingsViewFilter);
  Add<IRoomSelectorController>(RoomSelectorWindow);
  Add<ISearchGameController>(SearchGame);

  // This sets the starting state and the permitted transitions but opens no window, because
  // windows are opened by the handlers of transitions.
  _container->Resolve<ILobbyWindowFsm>()->Initialize(MainMenu);
  // Follows Initialize, so that a request made from here on finds the transitions in place.
  _container->Resolve<ILobbyWindowsController>()->SelectWindow(MainMenu);
}

template <class Window>
void WindowFSMBuilderLobby::Route(
    std::map<typename Window::WindowResult, ELobbyWindowType> targets) {
  // The map is captured by value, because the handler runs long after the argument of Route is
  // gone.
  const auto request = [this, targets](typename Window::WindowResult result) {
    // The test comes first because at() throws for a missing key.
    if (targets.contains(result)) {
      _windowFsm->Advance(targets.at(result));
    }
  };
  _container->Resolve<Window>()->SubscribeWindowResult({this, request});
}

// Works for a window whose WindowResult has OnOpen, OnClose and OnBack. For the language page,
// OnBack asks for SettingsGeneral and OnClose for MainMenu, and the machine permits both from
// SettingsLanguage.
template <class Window>
void WindowFSMBuilderLobby::RouteSettingsPage(ELobbyWindowType page) {
  using Result = typename Window::WindowResult;
  Route<Window>(
      {{Result::OnOpen, page}, {Result::OnClose, MainMenu}, {Result::OnBack, SettingsGeneral}});
}

void WindowFSMBuilderLobby::Build() {
  // This page is the one that OnBack of the other settings pages leads to, so it needs only two
  // routes of its own.
  Route<ISettingsGeneralController>({{ESettingsGeneralWindowResult::OnOpen, SettingsGeneral},
                                     {ESettingsGeneralWindowResult::OnClose, MainMenu}});
  RouteSettingsPage<ISettingsControlsController>(SettingsControlls);
  RouteSettingsPage<ISettingsLanguageController>(SettingsLanguage);
  RouteSettingsPage<ISettingsServerController>(SettingsServer);
  RouteSettingsPage<ISettingsViewFilterController>(SettingsViewFilter);
  Route<IShopSkinsController>(
      {{EShopSkinsWindowResult::OnSkins, ShopSkins}, {EShopSkinsWindowResult::OnClose, MainMenu}});
  Route<IRankWindowController>(
      {{ERankWindowResult::Open, RankWindow}, {ERankWindowResult::Close, MainMenu}});
}

}  // namespace ringfall::lobby
