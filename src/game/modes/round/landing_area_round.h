#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"

namespace ringfall::game {

KESTREL_ENUM(EGameRoundLandingAreaLogicUnit, SetTimeLeft, SetAnimationLevel);

// The countdown of the wait before the flight in Survival, which all clients of a room share.
class IGameRoundLandingAreaController : public core::ILogic<EGameRoundLandingAreaLogicUnit>,
                                        public core::IUpdatable,
                                        public core::IApplicationPauseListener,
                                        public virtual IDisposable {
 public:
  virtual bool RoundInProgress() const = 0;
  virtual void Initialize() = 0;
  virtual void AddOnComplete(Delegate<> action) = 0;
  // Ends the countdown on this client only, without completing it.
  virtual void GameOver() = 0;
};

}  // namespace ringfall::game
