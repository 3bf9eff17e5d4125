/*
 * Passes routines to the host component and ray queries to the engine's physics, keeping no state
 * beyond the host handle.
 */
#include "core/lifecycle/kestrel_api.h"

#include "kestrel/physics/physics.h"

namespace ringfall::core {

// The host is gone only while the engine shuts down.
RoutineHandle KestrelAPI::StartCoroutineDelegate(Routine routine) {
  // With no host the routine is dropped and the caller gets an empty handle.
  return _host ? _host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void KestrelAPI::StopAllCoroutines() {
  if (_host) {
    _host->StopAllRoutines();
  }
}

std::optional<RaycastHit> KestrelAPI::PhysicsRaycast(const Ray& ray, float maxDistance) const {
  return Physics::Raycast(ray, maxDistance);
}

// Keeps only whether something was hit and drops the hit itself.
bool KestrelAPI::PhysicsLinecast(const Vec3& start, const Vec3& end, LayerMask layerMask) const {
  return Physics::Linecast(start, end, layerMask).has_value();
}

std::optional<RaycastHit> KestrelAPI::PhysicsLinecast(const Vec3& start, const Vec3& end) const {
  return Physics::Linecast(start, end);
}

}  // namespace ringfall::core
