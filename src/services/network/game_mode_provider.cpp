/*
 * Keeps one switch per game mode in a table that the constructor fills completely, so that the
 * later lookups find their key.
 */
#include "services/network/game_mode_provider.h"

namespace ringfall::services {

GameModeProvider::GameModeProvider() {
  for (const EGameMode mode : EnumValues<EGameMode>()) {
    _gameModeStates[mode] = false;
  }
}

void GameModeProvider::SetGameModeState(EGameMode gameMode, bool enable) {
  _gameModeStates.At(gameMode) = enable;
}

bool GameModeProvider::GetGameModeState(EGameMode gameMode) const {
  return _gameModeStates.At(gameMode);
}

// With Survival and Deathmatch on, walking gives Deathmatch, then Survival.
IGameModeProvider::Modes GameModeProvider::GetAllEnableMode() const {
  return {_gameModeStates.Keys(), [this](EGameMode mode) { return GetGameModeState(mode); }};
}

}  // namespace ringfall::services
