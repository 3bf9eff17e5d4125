/*
 * Holds the table of allowed moves between match windows and carries out each move. `Initialize`
 * fills the table through `Allow`, which ties every pair of windows to `Move`. `Advance` then asks
 * the state machine for a window, and `Move` shows it and sets the cursor and the controls to
 * suit.
 */
#include "lobby/match_windows/game_window_fsm.h"

#include "game/hud/input/input_controller.h"

namespace ringfall::lobby {

using game::EGameWindowType;
using enum game::EGameWindowType;

void GameWindowFsm::Initialize(EGameWindowType windowType) {
  // Each window may give way to `BattleResultsWindow` and `TakeBackpackWindow`, and each may close
  // to `NothingWindow`. Other pairs are listed one by one: `SettingsControls` opens only from
  // `SettingsGeneral`, and `InventoryWindow` cannot go straight to `FullScreenMap`.
  Allow(NothingWindow, {BattleResultsWindow, InventoryWindow, PlayersTableWindow, SettingsGeneral,
                        TakeBackpackWindow, FullScreenMap});
  Allow(BattleResultsWindow, {NothingWindow, TakeBackpackWindow});
  Allow(InventoryWindow, {NothingWindow, BattleResultsWindow, TakeBackpackWindow});
  Allow(PlayersTableWindow, {NothingWindow, BattleResultsWindow, TakeBackpackWindow});
  Allow(SettingsControls,
        {NothingWindow, BattleResultsWindow, SettingsGeneral, TakeBackpackWindow});
  Allow(SettingsGeneral,
        {NothingWindow, BattleResultsWindow, SettingsControls, TakeBackpackWindow});
  Allow(TakeBackpackWindow, {NothingWindow, BattleResultsWindow, InventoryWindow,
                             PlayersTableWindow, SettingsGeneral, FullScreenMap});
  Allow(FullScreenMap, {NothingWindow, BattleResultsWindow, TakeBackpackWindow});
  // Comes after the table is filled, so that the machine starts with its moves in place.
  _fsm.Initialize(windowType);
}

void GameWindowFsm::Advance(EGameWindowType windowType) {
  _fsm.Advance(windowType);
  // Raised after the machine has been asked to move, so a listener that reads `CurrentState` does
  // not see the state from before the request.
  OnChangeWindow(windowType);
}

void GameWindowFsm::Allow(EGameWindowType from, std::initializer_list<EGameWindowType> targets) {
  for (const EGameWindowType to : targets) {
    // The pair is captured by value, because both variables are gone by the time the move happens.
    _fsm.AddTransition(from, to, {this, [this, from, to] { Move(from, to); }});
  }
}

// The backpack's window leaves the controls as they are, so that the player can walk away from it.
void GameWindowFsm::Move(EGameWindowType from, EGameWindowType to) {
  // Throws `std::bad_weak_ptr` if the windows no longer exist.
  const std::shared_ptr windows(_windowController);
  // Here the backpack opens on top: the results or the inventory stay open, and the cursor is
  // already free.
  if (to == TakeBackpackWindow && (from == BattleResultsWindow || from == InventoryWindow)) {
    windows->ShowWindow(to);
    return;
  }
  windows->CloseAllWindows();
  windows->ShowWindow(to);
  // `NothingWindow` means play, so it locks the cursor and frees the controls. `InventoryWindow`
  // does the reverse.
  _inputController->SetCursorLockState(to == NothingWindow);
  if (to != TakeBackpackWindow) {
    _inputController->SetInputLockState(to != NothingWindow);
  }
}

}  // namespace ringfall::lobby
