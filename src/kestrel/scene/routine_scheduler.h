#pragma once

#include <vector>

#include "kestrel/scene/routine.h"
#include "kestrel/scene/service.h"

namespace kestrel {

class Component;

// Resumes the engine's routines in the order in which they were started.
class RoutineScheduler final : public Service<RoutineScheduler> {
 public:
  // Runs the first step at once.
  RoutineHandle Start(const Component& host, Routine routine);
  void StopAllOf(const Component& host);
  void StopAll();
  void ResumeDue();

 private:
  std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace kestrel
