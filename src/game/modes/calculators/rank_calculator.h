#pragma once

#include "kestrel/support/container.h"

namespace ringfall::game {

class IAliveCounterBehavior;
class ICharacter;
class ICharactersStorage;

// Best first: by most kills, then fewest deaths, then most assists, then as they were given.
std::vector<std::shared_ptr<ICharacter>> InScoreOrder(
    std::vector<std::shared_ptr<ICharacter>> characters);

class IRankCalculator {
 public:
  virtual ~IRankCalculator() = default;
  // The local player's place, from 1.
  virtual int CalculateRank() = 0;
};

// The place in InScoreOrder; 0 without a local player.
class RankCalculatorDeathmatch final : public IRankCalculator {
 public:
  using Inject = Needs<ICharactersStorage>;
  explicit RankCalculatorDeathmatch(std::shared_ptr<ICharactersStorage> charactersStorage)
      : _charactersStorage(std::move(charactersStorage)) {}

  int CalculateRank() override;

 private:
  std::shared_ptr<ICharactersStorage> _charactersStorage;
};

// Behind everybody else who is still alive.
class RankCalculatorSurvival final : public IRankCalculator {
 public:
  using Inject = Needs<IAliveCounterBehavior, ICharactersStorage>;
  RankCalculatorSurvival(std::shared_ptr<IAliveCounterBehavior> aliveCounter,
                         std::shared_ptr<ICharactersStorage> charactersStorage)
      : _aliveCounter(std::move(aliveCounter)), _charactersStorage(std::move(charactersStorage)) {}

  int CalculateRank() override;

 private:
  std::shared_ptr<IAliveCounterBehavior> _aliveCounter;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<ICharacter> _localPlayer;
};

}  // namespace ringfall::game
