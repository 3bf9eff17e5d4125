/*
 * Turns the kills and the final place of a survival match into new values for the player's two
 * ratings. Kill events feed lists that the getters read at the end: one of candidate hidden
 * ratings, and two of the ratings of those who died. Each candidate starts from the stored rating,
 * not from the candidate before it, and their mean is the result. Initialize has to come before
 * the first kill, and Dispose ends the listening.
 */
#include "game/modes/calculators/danger_calculator.h"

#include <cmath>
#include <numeric>

#include "core/profile/shared_data.h"
#include "game/characters/character.h"
#include "game/characters/registry/character_events.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/modes/calculators/rank_calculator.h"
#include "game/modes/round/alive_counter.h"

namespace ringfall::game {
namespace {

// The most that the shown rating moves in one match.
constexpr float kPublicStake = 20;

float ExpectedScore(float rating, float opponent) {
  // Equal ratings give 0.5, and a lead of 400 gives 10 / 11, about 0.91.
  return 1 / (std::pow(10.f, (opponent - rating) / 400) + 1);
}

float Mean(const std::vector<float>& values) {
  // An empty list would otherwise divide 0 by 0 and give a NaN.
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.f) / values.size();
}

int ToDanger(float value) {
  // This has to come before the clamp, since std::max(NaN, 0) hands the NaN on. Finite values
  // below 0 become 0.
  if (!std::isfinite(value)) {
    throw Error("Error. Danger value: {} is not valid.", value);
  }
  return FloorToInt(std::max(value, 0.f));
}

}  // namespace

DangerCalculatorSurvival::DangerCalculatorSurvival(
    std::shared_ptr<core::SharedData> sharedData, std::shared_ptr<ICharacterEvents> characterEvents,
    std::shared_ptr<IAliveCounterBehavior> aliveCounter,
    std::shared_ptr<IRankCalculator> rankCalculator, std::shared_ptr<core::IMainConfig> config)
    : _sharedData(std::move(sharedData)),
      _characterEvents(std::move(characterEvents)),
      _aliveCounter(std::move(aliveCounter)),
      _rankCalculator(std::move(rankCalculator)),
      _config(std::move(config)) {
  _characterEvents->OnKill.Add(this, [this](const auto& killer, const auto& killed,
                                            const auto&...) { OnKill(killer, killed); });
}

void DangerCalculatorSurvival::Initialize(std::shared_ptr<ICharacter> localPlayer) {
  _localPlayer = std::move(localPlayer);
  // Until this is copied bots count as rated 0, and without _localPlayer no kill is taken for the
  // player's duel.
  _internalDangerForEveryBot = _sharedData->PlayerDangerInternal;
  _publicDangerForEveryBot = _sharedData->PlayerDangerPublic;
}

int DangerCalculatorSurvival::GetInternalDanger() {
  // The final place counts as one more win, against the average of those recorded as killed.
  _internalDangerValues.push_back(AfterWin(Mean(_previouslyKilledInternalDangers)));
  return ToDanger(Mean(_internalDangerValues));
}

int DangerCalculatorSurvival::GetPublicDanger() {
  const float rating = _sharedData->PlayerDangerPublic;
  const float opponents = RoomSize() - 1;
  const float outlived = RoomSize() - _rankCalculator->CalculateRank();
  // First of 10 scores 9 / 9 = 1 and last scores 0. With an expected score of 0.5 that moves the
  // rating by +10 or -10. A room of one has no opponents to divide by.
  const float score = opponents >= 1 ? outlived / opponents : 0;
  const float expected = ExpectedScore(rating, Mean(_previouslyKilledPublicDangers));
  return ToDanger(rating + kPublicStake * (score - expected));
}

void DangerCalculatorSurvival::Dispose() {
  _characterEvents->OnKill.RemoveAll(this);
}

void DangerCalculatorSurvival::OnKill(const std::shared_ptr<ICharacter>& killer,
                                      const std::shared_ptr<ICharacter>& killed) {
  // A missing killer or a suicide is no duel, but the death still goes into the lists below.
  const bool isDuel = killer && killer != killed;
  if (isDuel && killed == _localPlayer) {
    _internalDangerValues.push_back(AfterLoss(InternalDangerOf(*killer)));
    // Leaving here keeps the player's own rating out of the opponents' averages.
    return;
  }
  if (isDuel && killer == _localPlayer) {
    _internalDangerValues.push_back(AfterWin(InternalDangerOf(*killed)));
  }
  _previouslyKilledInternalDangers.push_back(InternalDangerOf(*killed));
  _previouslyKilledPublicDangers.push_back(PublicDangerOf(*killed));
}

float DangerCalculatorSurvival::AfterWin(float opponent) const {
  const float rating = _sharedData->PlayerDangerInternal;
  // The stake grows with a better place: 4th of 10 stakes 6, so beating an equal adds 3.
  const float stake = RoomSize() - _rankCalculator->CalculateRank();
  return rating + stake * (1 - ExpectedScore(rating, opponent));
}

float DangerCalculatorSurvival::AfterLoss(float opponent) const {
  const float rating = _sharedData->PlayerDangerInternal;
  // The stake of a loss is the place itself: falling to an equal in 4th place costs 2.
  const float stake = _rankCalculator->CalculateRank();
  return rating - stake * ExpectedScore(rating, opponent);
}

float DangerCalculatorSurvival::InternalDangerOf(const ICharacter& character) const {
  return character.IsBot() ? _internalDangerForEveryBot
                           : character.StatisticContainer()->InternalDanger();
}

float DangerCalculatorSurvival::PublicDangerOf(const ICharacter& character) const {
  return character.IsBot() ? _publicDangerForEveryBot
                           : character.StatisticContainer()->PublicDanger();
}

int DangerCalculatorSurvival::RoomSize() const {
  // A count of 0 falls back on the configured room size, so that the stakes still have a room to
  // refer to.
  const int started = _aliveCounter->MaxCharactersCount();
  return started != 0
             ? started
             : _config->GetIntegerValue(core::EConfigProperty::MaxCharactersCountInSurvival);
}

}  // namespace ringfall::game
