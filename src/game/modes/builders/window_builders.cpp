#include "game/modes/builders/window_builders.h"

#include "game/hud/map/full_screen_map.h"
#include "game/hud/players_table/players_table.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "game/loot/take_window/take_backpack_window.h"
#include "game/modes/results/battle_results.h"

namespace ringfall::game {

void WindowControllerBuilderGame::Build() {
  _windowController->AddWindow(EGameWindowType::NothingWindow,
                               std::make_shared<core::NothingWindow>());
  Add<IPlayersTableController>(EGameWindowType::PlayersTableWindow);
  Add<IBattleResultsController>(EGameWindowType::BattleResultsWindow);
  Add<IFullScreenMap>(EGameWindowType::FullScreenMap);
  Add<IInventoryWindow>(EGameWindowType::InventoryWindow);
  Add<ITakeBackpackWindowController>(EGameWindowType::TakeBackpackWindow);

  _container->Resolve<IGameWindowFsm>()->Initialize(EGameWindowType::NothingWindow);
}

void WindowFSMBuilderGame::Build() {
  using enum EGameWindowType;
  const auto onInventory = [this](EInventoryWindowResult result) {
    _windowFSM->Advance(result == EInventoryWindowResult::OnOpen ? InventoryWindow : NothingWindow);
  };
  _container->Resolve<IInventoryWindow>()->SubscribeWindowResult({this, onInventory});
}

}  // namespace ringfall::game
