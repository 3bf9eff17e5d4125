#pragma once

#include <optional>

#include "kestrel/scene/component.h"
#include "kestrel/scene/layers.h"
#include "kestrel/support/math.h"

namespace kestrel {
struct RaycastHit;
}

namespace ringfall::core {

// The engine as logic objects see it. Its routines run on the entry object: they survive a scene
// load, and all stop when a scene's root is disposed.
class IKestrelAPI {
 public:
  virtual ~IKestrelAPI() = default;

  virtual RoutineHandle StartCoroutineDelegate(Routine routine) = 0;
  virtual void StopCoroutineDelegate(const RoutineHandle& routine) = 0;
  virtual void StopAllCoroutines() = 0;

  // Without a mask, these meet every layer but "Ignore Raycast".
  virtual std::optional<RaycastHit> PhysicsRaycast(const Ray& ray, float maxDistance) const = 0;
  virtual bool PhysicsLinecast(const Vec3& start, const Vec3& end, LayerMask layerMask) const = 0;
  virtual std::optional<RaycastHit> PhysicsLinecast(const Vec3& start, const Vec3& end) const = 0;
};

class KestrelAPI final : public IKestrelAPI {
 public:
  explicit KestrelAPI(Handle<Component> host) : _host(std::move(host)) {}

  RoutineHandle StartCoroutineDelegate(Routine routine) override;
  void StopCoroutineDelegate(const RoutineHandle& routine) override { routine.Stop(); }
  void StopAllCoroutines() override;
  std::optional<RaycastHit> PhysicsRaycast(const Ray& ray, float maxDistance) const override;
  bool PhysicsLinecast(const Vec3& start, const Vec3& end, LayerMask layerMask) const override;
  std::optional<RaycastHit> PhysicsLinecast(const Vec3& start, const Vec3& end) const override;

 private:
  Handle<Component> _host;
};

}  // namespace ringfall::core
