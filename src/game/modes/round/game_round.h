#pragma once

#include <vector>

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "services/network/game_mode.h"

namespace ringfall::game {

KESTREL_ENUM(EGameRoundLogicUnit, SetTimeLeft, SetAnimationLevel);

// The match countdown, which all clients of a room share.
class IGameRoundController : public core::ILogic<EGameRoundLogicUnit>,
                             public core::IUpdatable,
                             public core::IApplicationPauseListener,
                             public virtual IDisposable {
 public:
  virtual bool RoundInProgress() const = 0;
  virtual EGameMode CurrentGameMode() const = 0;
  virtual void Initialize(EGameMode currentGameMode) = 0;
  virtual void AddOnComplete(Delegate<> action) = 0;
  // The seconds left at which each level of warning begins.
  virtual void SetTimeAnimationLevels(std::vector<float> timeAnimationLevels) = 0;
  virtual void SetTimeSoundsLevels(std::vector<float> timeSoundsLevels) = 0;
  // Despite the name, the seconds left.
  virtual float GetTimePassed() const = 0;
  // Ends the countdown on this client only.
  virtual void GameOver() = 0;
};

}  // namespace ringfall::game
