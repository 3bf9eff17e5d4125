/*
 * Computes the match reward from a configured base plus a part for kills. Deathmatch reads the
 * kill count once at the end, while Survival adds up a sum as kill events arrive and divides it
 * among the living when asked. Initialize supplies the player and the rates, so it has to run
 * first.
 */
#include "game/modes/calculators/reward_calculator.h"

#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/character_events.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/modes/round/game_round.h"

namespace ringfall::game {

using core::EConfigProperty;

void RewardCalculatorDeathmatch::Initialize(std::shared_ptr<ICharacter> player) {
  _player = std::move(player);
  _killRate = _config->GetIntegerValue(EConfigProperty::DeathmatchKillRate);
  _battleReward = _config->GetIntegerValue(EConfigProperty::DeathmatchDefaultBattleReward);
}

int RewardCalculatorDeathmatch::CalculateReward() {
  // The 64-bit count widens the product, so a large rate cannot overflow before SaturateToInt
  // limits the sum.
  const std::int64_t kills = _player->StatisticContainer()->Kills();
  return SaturateToInt(_battleReward + _killRate * kills);
}

RewardCalculatorSurvival::RewardCalculatorSurvival(
    std::shared_ptr<IGameRoundController> round, std::shared_ptr<ICharacterEvents> characterEvents,
    std::shared_ptr<core::IMainConfig> config,
    std::shared_ptr<ICharactersStorage> charactersStorage)
    : _round(std::move(round)),
      _characterEvents(std::move(characterEvents)),
      _config(std::move(config)),
      _charactersStorage(std::move(charactersStorage)) {}

void RewardCalculatorSurvival::Initialize(std::shared_ptr<ICharacter> player) {
  _player = std::move(player);
  _characterEvents->OnKill.Add(this, [this](const auto& killer, const auto& killed,
                                            const auto&...) { OnCharacterKill(killer, killed); });
  _killRate = _config->GetIntegerValue(EConfigProperty::SurvivalKillRate);
  _battleReward = _config->GetIntegerValue(EConfigProperty::SurvivalDefaultBattleReward);
  // Each Initialize starts the sum afresh.
  _sumKillReward = 0;
}

int RewardCalculatorSurvival::CalculateReward() {
  const auto live = std::ranges::count_if(_charactersStorage->GetCharacters(),
                                          [](const auto& each) { return each->Model()->IsLive(); });
  // At least 1 divides the sum, even when nobody is left alive. A sum of 360 with 3 living gives
  // 120, of which a tenth, 12, is added to the base.
  const float share = _sumKillReward / std::max(1.f, static_cast<float>(live));
  return CeilToInt(share * RewardReduceCoefficient + static_cast<float>(_battleReward));
}

// The zone's victim is its own killer, which earns nothing.
void RewardCalculatorSurvival::OnCharacterKill(const std::shared_ptr<ICharacter>& killer,
                                               const std::shared_ptr<ICharacter>& killed) {
  // Kills outside a running round add nothing.
  if (killer == _player && killed != _player && _round->RoundInProgress()) {
    // At 60 on the round's time and a rate of 2, a kill adds 120.
    _sumKillReward += _round->GetTimePassed() * static_cast<float>(_killRate);
  }
}

}  // namespace ringfall::game
