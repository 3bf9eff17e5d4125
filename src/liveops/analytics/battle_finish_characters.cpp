/*
 * Samples how many bots and players are in the match and writes the numbers to the record while
 * the round runs.
 */
#include "liveops/analytics/battle_finish_characters.h"

#include "game/characters/registry/characters_storage.h"
#include "liveops/analytics/battle_finish.h"

namespace ringfall::liveops {

AnalyticsBattleFinishCharactersCalculator::AnalyticsBattleFinishCharactersCalculator(
    Handle<game::ICharactersStorage> charactersStorage)
    : _charactersStorage(std::move(charactersStorage)) {}

void AnalyticsBattleFinishCharactersCalculator::Initialize(
    IAnalyticsBattleFinishController& record, std::function<bool()> roundInProgressFunc) {
  _record = &record;
  _roundInProgressFunc = std::move(roundInProgressFunc);
  _timer = TimerUpdateValue;
}

void AnalyticsBattleFinishCharactersCalculator::CustomUpdate(float deltaTime) {
  // Time outside a running round is not counted, so the timer resumes where it stopped.
  if (!_roundInProgressFunc || !_roundInProgressFunc()) {
    return;
  }
  _timer -= deltaTime;
  if (_timer <= 0) {
    // Restarts from the full interval and drops any overshoot, so one long frame of 2.5 seconds
    // gives a single sample.
    _timer = TimerUpdateValue;
    const int players = _charactersStorage->PlayersCount();
    // Bots are whoever is not a player: 10 characters with 3 players give 7 and 3.
    _record->SetBalance(_charactersStorage->CharactersCount() - players, players);
  }
}

}  // namespace ringfall::liveops
