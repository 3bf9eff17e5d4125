/*
 * Listens for changes of tab and brings the opened tab's content up to date, the players table or
 * the number of bots; other tabs are ignored.
 */
#include "game/modes/builders/tab_menu_builder.h"

#include "game/bots/panel/bot_manager_ui.h"
#include "game/hud/players_table/players_table.h"

namespace ringfall::game {

void TabMenuBuilder::Build() {
  _tabMenuController->SubscribeOnChangeTab({this, &TabMenuBuilder::Refresh});
}

void TabMenuBuilder::Refresh(EGameTabType tab) {
  if (tab == EGameTabType::PlayersTableTab) {
    _playersTable->UpdatePlayersTable();
  } else if (tab == EGameTabType::BotManagerUiTab) {
    _botManagerUi->UpdateNumberOfBots();
  }
}

}  // namespace ringfall::game
