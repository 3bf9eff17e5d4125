#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/delegate.h"

namespace ringfall::core {

// One timer of an ITimerController. Times are in seconds.
struct TimerInfo {
  float Cooldown = 0;
  float CurrentCooldown = 0;
  Delegate<> Callback;
};

// The contract of a timer service. The game has none: it waits in routines.
template <class TimerType>
class ITimerController : public IUpdatable {
 public:
  virtual void CreateSingleTimer(float delay, Delegate<> callback) = 0;
  virtual void CreateLoopTimer(TimerType timerType, float cooldown, bool instantly,
                               Delegate<> callback) = 0;
  virtual void RemoveLoopTimer(TimerType timerType) = 0;
};

}  // namespace ringfall::core
