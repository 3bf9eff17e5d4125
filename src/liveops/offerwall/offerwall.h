#pragma once

#include "kestrel/support/delegate.h"

namespace ringfall::liveops {

// Shows at most one offer to a player who has played enough, and pays its prize.
class IOfferwallController {
 public:
  virtual ~IOfferwallController() = default;

  // Starts the check for an offer, which ends once the build record and the remote list are there.
  virtual void Initialize() = 0;
  // Tells whether there is an offer: at once after the check, otherwise when that is known. Only
  // the last to ask is kept waiting.
  virtual void SubscribeOfferwallResultState(Delegate<bool> offerwallState) = 0;
};

// What the scenes' controllers share for the whole run.
struct OfferwallRunState {
  bool WasShowReported = false;
};

}  // namespace ringfall::liveops
