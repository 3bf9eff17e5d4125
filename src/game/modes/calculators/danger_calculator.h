#pragma once

#include <vector>

#include "core/config/configs_provider.h"
#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::game {

class IAliveCounterBehavior;
class ICharacter;
class ICharacterEvents;
class IRankCalculator;

// Works out the profile's two ratings after a match. Storing them is up to the caller.
class IDangerCalculator : public virtual IDisposable {
 public:
  virtual void Initialize(std::shared_ptr<ICharacter> localPlayer) = 0;
  // Each call counts the final place once more: ask once.
  virtual int GetInternalDanger() = 0;
  virtual int GetPublicDanger() = 0;
};

// An Elo rating: the hidden one scores every duel and the final place, the shown one only the
// place.
class DangerCalculatorSurvival final : public IDangerCalculator, public Listener {
 public:
  using Inject = Needs<core::SharedData, ICharacterEvents, IAliveCounterBehavior, IRankCalculator,
                       core::IMainConfig>;
  DangerCalculatorSurvival(std::shared_ptr<core::SharedData> sharedData,
                           std::shared_ptr<ICharacterEvents> characterEvents,
                           std::shared_ptr<IAliveCounterBehavior> aliveCounter,
                           std::shared_ptr<IRankCalculator> rankCalculator,
                           std::shared_ptr<core::IMainConfig> config);

  void Initialize(std::shared_ptr<ICharacter> localPlayer) override;
  int GetInternalDanger() override;
  int GetPublicDanger() override;
  void Dispose() override;

 private:
  void OnKill(const std::shared_ptr<ICharacter>& killer, const std::shared_ptr<ICharacter>& killed);
  float AfterWin(float opponent) const;
  float AfterLoss(float opponent) const;
  float InternalDangerOf(const ICharacter& character) const;
  float PublicDangerOf(const ICharacter& character) const;
  int RoomSize() const;

  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<ICharacterEvents> _characterEvents;
  std::shared_ptr<IAliveCounterBehavior> _aliveCounter;
  std::shared_ptr<IRankCalculator> _rankCalculator;
  std::shared_ptr<core::IMainConfig> _config;
  std::shared_ptr<ICharacter> _localPlayer;
  std::vector<float> _internalDangerValues;
  std::vector<float> _previouslyKilledInternalDangers;
  std::vector<float> _previouslyKilledPublicDangers;
  // Bots are rated as the player was when the match began.
  int _internalDangerForEveryBot = 0;
  int _publicDangerForEveryBot = 0;
};

}  // namespace ringfall::game
