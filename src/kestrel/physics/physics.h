#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "kestrel/physics/collision_world.h"
#include "kestrel/physics/triggers.h"
#include "kestrel/scene/service.h"

namespace kestrel {

class SceneObject;

struct RaycastHit {
  // The object of the collider that was hit: for a character, perhaps one of its hit zones.
  SceneObject& Object() const;

  Handle<Collider> Target;
  Vec3 Point;
  Vec3 Normal;
  float Distance = 0;
};

// Steps the current engine's bodies, and answers questions about its colliders. Queries ignore
// triggers and projectiles. Scenery that has moved is found at its new place from the next step on.
class Physics final : public Service<Physics> {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  // Both give the nearest hit. They ignore a collider that they start in and, when that is a
  // character's capsule, the whole character. The ray's direction may have any length.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                           LayerMask layers = kRaycastLayers);
  static std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to,
                                            LayerMask layers = kRaycastLayers);
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                              LayerMask layers = kAllLayers);
  // The height of the first scenery that lies at most `depth` below the point.
  static std::optional<float> GroundBelow(const Vec3& point, float depth);

  CollisionWorld& World() { return _world; }

  void OnPhase(EFramePhase phase, float deltaTime) override;

 private:
  void Step(float deltaTime);

  CollisionWorld _world;
  Triggers _triggers;
};

}  // namespace kestrel
