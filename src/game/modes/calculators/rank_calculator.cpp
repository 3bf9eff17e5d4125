/*
 * Ranks the local player in two ways: by position in a sorted score table, or by how many
 * characters are still alive. Both read the current state on each call, so a rank asked for during
 * a match may change later.
 */
#include "game/modes/calculators/rank_calculator.h"

#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/modes/round/alive_counter.h"

namespace ringfall::game {
namespace {

bool IsAhead(const std::shared_ptr<ICharacter>& one, const std::shared_ptr<ICharacter>& other) {
  const auto a = one->StatisticContainer();
  const auto b = other->StatisticContainer();
  // Deaths are swapped between the sides because fewer is better: 5 kills and 2 deaths go ahead of
  // 5 and 3.
  return std::tuple(b->Kills(), a->Deaths(), b->Assists()) <
         std::tuple(a->Kills(), b->Deaths(), a->Assists());
}

}  // namespace

std::vector<std::shared_ptr<ICharacter>> InScoreOrder(
    std::vector<std::shared_ptr<ICharacter>> characters) {
  std::ranges::stable_sort(characters, IsAhead);
  return characters;
}

int RankCalculatorDeathmatch::CalculateRank() {
  const auto characters = InScoreOrder(_charactersStorage->GetCharacters());
  const auto local = std::ranges::find_if(characters, &ICharacter::IsLocalPlayer);
  return local == characters.end() ? 0 : static_cast<int>(local - characters.begin()) + 1;
}

int RankCalculatorSurvival::CalculateRank() {
  if (!_localPlayer) {
    // Looked up again on each call until it is found, then kept.
    _localPlayer = _charactersStorage->GetLocalCharacter();
  }
  const int alive = _aliveCounter->CurrentAlive();
  if (alive == 1 && _aliveCounter->GetAliveCharacters().front() == _localPlayer) {
    return 1;
  }
  // With 4 alive, a living player is 4th and a dead one 5th.
  return _localPlayer && _localPlayer->Model()->IsLive() ? alive : alive + 1;
}

}  // namespace ringfall::game
