/*
 * Decides when a component runs, calls its hooks as that changes, and leaves its routines to the
 * scheduler and its delayed removal to the scenes.
 */
#include "kestrel/scene/component.h"

#include "kestrel/scene/routine_scheduler.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/support/log.h"

namespace kestrel {

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  RefreshRunning();
}

void Component::Destroy() {
  Scenes::Current()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_isRetired) {
    return {};
  }
  _hasHostedRoutines = true;
  return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasHostedRoutines, false)) {
    RoutineScheduler::Current().StopAllOf(*this);
  }
}

void Component::RefreshRunning() {
  const bool isRunning = _isAwake && _isEnabled && !_isRetired && _object->IsActiveInHierarchy();
  // The flag changes before the hook is called, so a hook that refreshes again does not repeat
  // itself.
  if (std::exchange(_isRunning, isRunning) != isRunning) {
    Guarded([&] { isRunning ? OnEnable() : OnDisable(); });
  }
}

void Component::Retire() {
  // Set first, so that a second call does nothing and RefreshRunning must find the component
  // stopped, which puts OnDisable before OnDestroy.
  if (std::exchange(_isRetired, true)) {
    return;
  }
  StopAllRoutines();
  RefreshRunning();
  if (_isAwake) {
    Guarded([&] { OnDestroy(); });
  }
}

}  // namespace kestrel
