/*
 * Wires the battle button and the mode selection to the match starter, which both ways end in.
 */
#include "lobby/lobby_builders/match_builders.h"

#include "lobby/main_menu/main_menu.h"
#include "lobby/match_start/start_mode_game.h"
#include "lobby/select_mode/select_mode.h"
#include "services/network/game_mode_provider.h"

namespace ringfall::lobby {

void MainMenuControllerBuilder::Build() {
  _mainMenu->SubscribeButtons(EMainMenuButton::StartGame,
                              {this, &MainMenuControllerBuilder::StartGame});
}

void MainMenuControllerBuilder::StartGame() {
  // Counted at each press, not at build. With no mode enabled the count is 0, and the selection
  // opens just as it does for two or more.
  auto modes = _modes->GetAllEnableMode();
  if (std::ranges::distance(modes) == 1) {
    _starter->StartGame(modes.front());
  } else {
    _windowFsm->Advance(ELobbyWindowType::SelectMode);
  }
}

void SelectModeControllerBuilder::Build() {
  for (const EGameMode mode : {EGameMode::Survival, EGameMode::Deathmatch, EGameMode::Polygon}) {
    // Read once, so a later change of mode is not shown.
    _selectMode->SetGameModeVisible(mode, _modes->GetGameModeState(mode));
  }
  _selectMode->SetOnStartGameCallback({_starter, &IStartModeGameController::StartGame});
}

}  // namespace ringfall::lobby
