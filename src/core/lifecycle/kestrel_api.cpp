#include "core/lifecycle/kestrel_api.h"

namespace ringfall::core {

// The host is gone only while the engine shuts down.
RoutineHandle KestrelAPI::StartCoroutineDelegate(Routine routine) {
  return _host ? _host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void KestrelAPI::StopAllCoroutines() {
  if (_host) {
    _host->StopAllRoutines();
  }
}

}  // namespace ringfall::core
