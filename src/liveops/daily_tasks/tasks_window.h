#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"

namespace ringfall::liveops {

KESTREL_ENUM(EDailyTasksWindowLogicUnit, AttachObject);

// The panel of tasks, a row for each rank. It gives tasks out, runs their timers, and lets the
// player take their rewards or skip them. Every change is saved at once.
class IDailyTasksWindowController : public core::ILogic<EDailyTasksWindowLogicUnit>,
                                    public core::IUpdatable,
                                    public virtual IDisposable {
 public:
  // The progress storage has to be initialised first.
  virtual void Initialize() = 0;
};

}  // namespace ringfall::liveops
