/*
 * Connects the hub's zones to matches and windows by subscribing a handler for each zone.
 */
#include "lobby/place_triggers/place_trigger_builder.h"

#include "lobby/match_start/start_mode_game.h"

namespace ringfall::lobby {

void BasePlaceTriggerBuilder::Build() {
  StartMatchIn(EBasePlaceTrigger::GameSurvival, EGameMode::Survival);
  StartMatchIn(EBasePlaceTrigger::GameDeathmatch, EGameMode::Deathmatch);
  OpenWindowIn(EBasePlaceTrigger::ShopSkins, EBaseWindowType::ShopSkins);
  OpenWindowIn(EBasePlaceTrigger::Rank, EBaseWindowType::Dialogues);
}

void BasePlaceTriggerBuilder::StartMatchIn(EBasePlaceTrigger zone, EGameMode mode) {
  // Only entering counts: walking out does not cancel a start. The mode is captured by value, as
  // the handler outlives this call.
  const auto startOnEntering = [this, mode](bool hasEntered) {
    if (hasEntered) {
      _matchStart->StartGame(mode);
    }
  };
  _zones->Subscribe(zone, {this, startOnEntering});
}

void BasePlaceTriggerBuilder::OpenWindowIn(EBasePlaceTrigger zone, EBaseWindowType window) {
  const auto follow = [this, window](bool hasEntered) {
    if (hasEntered) {
      _windowFSM->Switch(window);
    } else if (_windowFSM->CurrentState() == window) {
      _windowFSM->Switch(EBaseWindowType::MainMenu);
    }
  };
  _zones->Subscribe(zone, {this, follow});
}

}  // namespace ringfall::lobby
