/*
 * Sets up the match's windows in two parts: one builder registers each window under its type and
 * initializes the state machine, the other turns the windows' own results into state changes. A
 * window reports a result such as open or close, and the subscribed handler advances the machine
 * to the matching type. NothingWindow is the state with no window open.
 */
#include "game/modes/builders/window_builders.h"

#include "game/hud/map/full_screen_map.h"
#include "game/hud/players_table/players_table.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "game/loot/take_window/take_backpack_window.h"
#include "game/modes/results/battle_results.h"
#include "shop/settings/controls/settings_controls.h"
#include "shop/settings/general/settings_general.h"

namespace ringfall::game {

void WindowControllerBuilderGame::Build() {
  _windowController->AddWindow(EGameWindowType::NothingWindow,
                               std::make_shared<core::NothingWindow>());
  Add<IPlayersTableController>(EGameWindowType::PlayersTableWindow);
  Add<IBattleResultsController>(EGameWindowType::BattleResultsWindow);
  Add<IFullScreenMap>(EGameWindowType::FullScreenMap);
  Add<IInventoryWindow>(EGameWindowType::InventoryWindow);
  Add<ITakeBackpackWindowController>(EGameWindowType::TakeBackpackWindow);

  Add<shop::ISettingsGeneralController>(EGameWindowType::SettingsGeneral);
  Add<shop::ISettingsControlsController>(EGameWindowType::SettingsControls);
  // Comes last, when the starting type and the others are registered.
  _container->Resolve<IGameWindowFsm>()->Initialize(EGameWindowType::NothingWindow);
}

// Can be defined outside the header, since only Build below uses it.
template <class Window>
void WindowFSMBuilderGame::FollowSettings(EGameWindowType own) {
  using Result = typename Window::WindowResult;
  const auto follow = [this, own](Result result) {
    using enum EGameWindowType;
    // For the controls window, OnOpen gives SettingsControls, OnClose gives NothingWindow, and any
    // other result goes back to SettingsGeneral.
    _windowFSM->Advance(result == Result::OnOpen    ? own
                        : result == Result::OnClose ? NothingWindow
                                                    : SettingsGeneral);
  };
  _container->Resolve<Window>()->SubscribeWindowResult({this, follow});
}

void WindowFSMBuilderGame::Build() {
  using enum EGameWindowType;
  FollowSettings<shop::ISettingsGeneralController>(SettingsGeneral);
  FollowSettings<shop::ISettingsControlsController>(SettingsControls);
  const auto onInventory = [this](EInventoryWindowResult result) {
    _windowFSM->Advance(result == EInventoryWindowResult::OnOpen ? InventoryWindow : NothingWindow);
  };
  _container->Resolve<IInventoryWindow>()->SubscribeWindowResult({this, onInventory});
}

}  // namespace ringfall::game
