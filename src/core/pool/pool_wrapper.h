#pragma once

#include "kestrel/support/math.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::core {

// How services take objects from the scene's pools and give them back.
class IPoolWrapper {
 public:
  virtual ~IPoolWrapper() = default;

  // At this pose in the world, under `parent` unless that is null. Null when there is no such pool,
  // or nothing is left in it.
  virtual SceneObject* Spawn(std::string_view templateName, const Vec3& position,
                             const Quat& rotation, SceneObject* parent) = 0;
  SceneObject* Spawn(std::string_view templateName, const Vec3& position, SceneObject* parent) {
    return Spawn(templateName, position, kNoRotation, parent);
  }
  virtual void Despawn(SceneObject& object) = 0;
};

class PoolWrapper final : public IPoolWrapper {
 public:
  using IPoolWrapper::Spawn;
  SceneObject* Spawn(std::string_view templateName, const Vec3& position, const Quat& rotation,
                     SceneObject* parent) override;
  void Despawn(SceneObject& object) override;
};

}  // namespace ringfall::core
