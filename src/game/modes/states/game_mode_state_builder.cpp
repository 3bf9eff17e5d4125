/*
 * Chooses the state class for a game mode, constructs it with the container and the views it
 * takes, and initialises it before handing it out.
 */
#include "game/modes/states/game_mode_state_builder.h"

#include "game/modes/deathmatch/deathmatch_state.h"
#include "game/modes/polygon/polygon_state.h"
#include "game/modes/survival/survival_state.h"
#include "kestrel/support/error.h"

namespace ringfall::game {

std::shared_ptr<IGameModeState> GameModeStateBuilder::BuildGameModeState(
    EGameMode gameMode, std::shared_ptr<IPlayer> player, const GameModeViews& views) {
  const auto state = Create(gameMode, views);
  // Runs only after Create has succeeded, so a mode without a state throws before any match is
  // started.
  state->Initialize(std::move(player));
  return state;
}

std::shared_ptr<IGameModeState> GameModeStateBuilder::Create(EGameMode gameMode,
                                                             const GameModeViews& views) const {
  switch (gameMode) {
    case EGameMode::Deathmatch:
      return std::make_shared<GameModeStateDeathmatch>(_container, views.PlayerInfoView);
    case EGameMode::Survival:
      return std::make_shared<GameModeStateSurvival>(_container, views);
    case EGameMode::Polygon:
      return std::make_shared<GameModeStatePolygon>(_container, views);
    // A new enumerator ends up here until it gets a case of its own.
    default:
      throw Error("Error. Not implemented for EGameMode: {}", gameMode);
  }
}

}  // namespace ringfall::game
