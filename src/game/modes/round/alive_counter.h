#pragma once

#include <optional>
#include <vector>

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class ICharacter;
class ICharactersStorage;

// Knows who is alive. It hears of a spawn or a death before the mode's rules do.
class IAliveCounterBehavior : public core::IUpdatable {
 public:
  virtual int CurrentAlive() const = 0;
  // How many began the match; 0 until it is set.
  virtual int MaxCharactersCount() const = 0;
  virtual void Initialize() = 0;
  virtual void SetMaxCharactersCount(int maxCharactersCount) = 0;
  // In the order in which they came alive.
  virtual const std::vector<std::shared_ptr<ICharacter>>& GetAliveCharacters() const = 0;
};

class AliveCounterBehavior final : public IAliveCounterBehavior, public Listener {
 public:
  // Seconds until the one recount, which finds those who were alive before this client came.
  static constexpr float AliveCharactersCountTimerDelay = 2;

  using Inject = Needs<ICharactersStorage>;
  explicit AliveCounterBehavior(std::shared_ptr<ICharactersStorage> charactersStorage)
      : _charactersStorage(std::move(charactersStorage)) {}

  int CurrentAlive() const override { return static_cast<int>(_aliveCharacters.size()); }
  int MaxCharactersCount() const override { return _maxCharactersCount; }
  void Initialize() override;
  void SetMaxCharactersCount(int count) override { _maxCharactersCount = count; }
  const std::vector<std::shared_ptr<ICharacter>>& GetAliveCharacters() const override {
    return _aliveCharacters;
  }
  void CustomUpdate(float deltaTime) override;

 private:
  void Watch(const std::shared_ptr<ICharacter>& character);
  void Add(const std::shared_ptr<ICharacter>& character);
  void Remove(const std::shared_ptr<ICharacter>& character);

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::vector<std::shared_ptr<ICharacter>> _aliveCharacters;
  int _maxCharactersCount = 0;
  std::optional<float> _aliveTimerDelay;
};

}  // namespace ringfall::game
