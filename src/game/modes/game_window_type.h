#pragma once

#include "core/windows/window.h"
#include "kestrel/support/enum.h"

namespace ringfall::game {

KESTREL_ENUM(EGameWindowType, PlayersTableWindow, InventoryWindow, BattleResultsWindow,
             TakeBackpackWindow, SettingsGeneral, SettingsControls, NothingWindow, FullScreenMap);

using IGameWindows = core::IWindowController<EGameWindowType>;
// It holds the windows weakly, so a window may hold it.
using IGameWindowFsm = core::IWindowFSM<EGameWindowType>;

}  // namespace ringfall::game
