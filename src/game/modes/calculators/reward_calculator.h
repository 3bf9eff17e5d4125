/*
 * Declares the reward interface and its Deathmatch and Survival versions. A caller hands over the
 * player through Initialize and later asks for the reward. The Survival version also listens for
 * kills in between, so for it the moment of Initialize decides which kills can count.
 */
#pragma once

#include "core/config/configs_provider.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class ICharacter;
class ICharacterEvents;
class ICharactersStorage;
class IGameRoundController;

class IRewardCalculator {
 public:
  // Lets an implementation be destroyed through a pointer to the interface.
  virtual ~IRewardCalculator() = default;
  // Required before CalculateReward: the player is null and the rates are 0 until then.
  virtual void Initialize(std::shared_ptr<ICharacter> player) = 0;
  // The soft currency earned in this match.
  virtual int CalculateReward() = 0;
};

// Keeps no running sum: the kills come from the player's own statistics when the reward is asked
// for.
class RewardCalculatorDeathmatch final : public IRewardCalculator {
 public:
  using Inject = Needs<core::IMainConfig>;
  explicit RewardCalculatorDeathmatch(std::shared_ptr<core::IMainConfig> config)
      : _config(std::move(config)) {}

  void Initialize(std::shared_ptr<ICharacter> player) override;
  int CalculateReward() override;

 private:
  std::shared_ptr<core::IMainConfig> _config;
  std::shared_ptr<ICharacter> _player;
  int _killRate = 0;
  int _battleReward = 0;
};

// Early kills are worth more, and the fewer who are left alive, the more of it is paid.
class RewardCalculatorSurvival final : public IRewardCalculator, public Listener {
 public:
  // Applied after the division by the number of living, and to the kill part only; the base is
  // paid in full.
  static constexpr float RewardReduceCoefficient = 0.1f;

  using Inject =
      Needs<IGameRoundController, ICharacterEvents, core::IMainConfig, ICharactersStorage>;
  RewardCalculatorSurvival(std::shared_ptr<IGameRoundController> round,
                           std::shared_ptr<ICharacterEvents> characterEvents,
                           std::shared_ptr<core::IMainConfig> config,
                           std::shared_ptr<ICharactersStorage> charactersStorage);

  void Initialize(std::shared_ptr<ICharacter> player) override;
  int CalculateReward() override;

 private:
  // Compares pointers with _player, so both have to be the same character object.
  void OnCharacterKill(const std::shared_ptr<ICharacter>& killer,
                       const std::shared_ptr<ICharacter>& killed);

  std::shared_ptr<IGameRoundController> _round;
  std::shared_ptr<ICharacterEvents> _characterEvents;
  std::shared_ptr<core::IMainConfig> _config;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<ICharacter> _player;
  int _killRate = 0;
  int _battleReward = 0;
  // The raw sum of time multiplied by rate, before division and reduction. It stays a float so
  // that rounding happens once, at the end.
  float _sumKillReward = 0;
};

}  // namespace ringfall::game
