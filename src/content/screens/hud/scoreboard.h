#pragma once

#include "content/screens/hud/hud.h"
#include "game/bots/panel/bot_manager_ui_view.h"
#include "game/hud/players_table/players_table_view.h"
#include "game/hud/players_table/tab_menu_view.h"

namespace ringfall::content {

struct Scoreboard {
  game::PlayersTableControllerView& Table;
  game::TabMenuControllerView& Tabs;
  game::BotManagerUiView& Bots;
};

// The window with the players table, its pool of rows and its HUD button. A debug build also shows
// the tabs that lead to the bots and to the network's traffic.
Scoreboard AddScoreboard(const Hud& hud);

}  // namespace ringfall::content
