#pragma once

#include "core/windows/window.h"
#include "kestrel/support/enum.h"

namespace ringfall::lobby {

// `General` is the tab bar, which is shown together with the main menu and with the shop.
KESTREL_ENUM(ELobbyWindowType, MainMenu, SearchGame, RoomCreatorWindow, RoomSelectorWindow,
             ShopSkins = 5, General, SelectMode, ItemAwardWindow = 9, RankWindow, SettingsGeneral,
             SettingsServer, SettingsLanguage, SettingsControlls, SettingsViewFilter);

using ILobbyWindowRegistry = core::IWindowController<ELobbyWindowType>;
using ILobbyWindowFsm = core::IWindowFSM<ELobbyWindowType>;

}  // namespace ringfall::lobby
