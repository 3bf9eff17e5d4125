#pragma once

#include <string>

#include "kestrel/support/container.h"
#include "kestrel/support/ordered_map.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

// Named, empty parents for what a scene has many of: bullets, backpacks, barrels.
class IVesselParentStorage {
 public:
  virtual ~IVesselParentStorage() = default;

  virtual SceneObject& CreateVessel(const std::string& name) = 0;
  // Null when there is none.
  virtual SceneObject* GetVessel(const std::string& name) const = 0;
  // The object keeps its place in the world.
  virtual void AttachObject(const std::string& parentName, SceneObject& object) = 0;
  // Its children go back to their pools first.
  virtual void DestroyObject(const std::string& name) = 0;
  virtual void DestroyAll() = 0;
};

class VesselParentStorage final : public IVesselParentStorage {
 public:
  using Inject = Needs<core::IPoolWrapper>;
  explicit VesselParentStorage(std::shared_ptr<core::IPoolWrapper> poolWrapper);

  SceneObject& CreateVessel(const std::string& name) override;
  SceneObject* GetVessel(const std::string& name) const override;
  void AttachObject(const std::string& parentName, SceneObject& object) override;
  void DestroyObject(const std::string& name) override;
  void DestroyAll() override;

 private:
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  OrderedMap<std::string, Handle<SceneObject>> _storage;
};

}  // namespace ringfall::game
