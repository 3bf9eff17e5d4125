/*
 * Fills the hub's stands with weapon models and later exchanges single ones. A spawn goes by
 * weapon name and place and returns no model, while a despawn needs the model itself, which a
 * caller such as the weapon collector gets from the seeker. The list of spawned models decides
 * whether a despawn is allowed.
 */
#pragma once

#include <string>
#include <vector>

#include "kestrel/support/container.h"
#include "kestrel/support/math.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::lobby {
class ISpawnPointProviderWeaponObjects;
}

namespace ringfall::game {

class IWeaponDataProvider;

// Puts weapon models on the hub's stands, and takes them away.
class IWeaponObjectsManager {
 public:
  virtual ~IWeaponObjectsManager() = default;

  // A random weapon for every stand.
  virtual void Initialize(Handle<SceneObject> weaponParent) = 0;
  // Throws when the pool yields no model for the name.
  virtual void SpawnObject(const std::string& weaponName, const Vec3& position,
                           const Quat& rotation) = 0;
  // Throws, and changes nothing, for a model that is not on a stand.
  virtual void DespawnObject(SceneObject& weaponObject) = 0;
};

class WeaponObjectsManager final : public IWeaponObjectsManager {
 public:
  // The layer of a model on a stand. It gets the other one on its way back to the pool.
  static constexpr char DefaultLayerName[] = "Default";
  static constexpr char IgnoreRaycastLayerName[] = "Ignore Raycast";

  using Inject =
      Needs<IWeaponDataProvider, lobby::ISpawnPointProviderWeaponObjects, core::IPoolWrapper>;
  WeaponObjectsManager(std::shared_ptr<IWeaponDataProvider> weaponDataProvider,
                       std::shared_ptr<lobby::ISpawnPointProviderWeaponObjects> spawnPoints,
                       std::shared_ptr<core::IPoolWrapper> poolWrapper);

  void Initialize(Handle<SceneObject> weaponParent) override;
  void SpawnObject(const std::string& weaponName, const Vec3& position,
                   const Quat& rotation) override;
  void DespawnObject(SceneObject& weaponObject) override;

 private:
  std::shared_ptr<IWeaponDataProvider> _weaponDataProvider;
  std::shared_ptr<lobby::ISpawnPointProviderWeaponObjects> _spawnPointProviderWeaponObjects;
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  // The models now on stands: SpawnObject adds to it and DespawnObject takes away.
  std::vector<Handle<SceneObject>> _spawnedObjects;
  // The parent given to each spawned model, stored by Initialize.
  Handle<SceneObject> _weaponParent;
};

}  // namespace ringfall::game
