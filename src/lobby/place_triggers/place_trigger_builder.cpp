#include "lobby/place_triggers/place_trigger_builder.h"

#include "lobby/match_start/start_mode_game.h"

namespace ringfall::lobby {

void BasePlaceTriggerBuilder::Build() {
  StartMatchIn(EBasePlaceTrigger::GameSurvival, EGameMode::Survival);
  StartMatchIn(EBasePlaceTrigger::GameDeathmatch, EGameMode::Deathmatch);
}

void BasePlaceTriggerBuilder::StartMatchIn(EBasePlaceTrigger zone, EGameMode mode) {
  const auto startOnEntering = [this, mode](bool hasEntered) {
    if (hasEntered) {
      _matchStart->StartGame(mode);
    }
  };
  _zones->Subscribe(zone, {this, startOnEntering});
}

}  // namespace ringfall::lobby
