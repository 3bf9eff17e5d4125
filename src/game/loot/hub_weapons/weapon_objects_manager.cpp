/*
 * Moves weapon models between a pool and the hub's stands, and switches their state on the way. A
 * model that comes out is made solid and still, and is remembered; one that goes back must be
 * among those remembered, and gets its in-hand state again before the pool has it. Initialize
 * stores the parent of the models before it fills the stands, so it has to come before any other
 * spawn.
 */
#include "game/loot/hub_weapons/weapon_objects_manager.h"

#include "core/pool/pool_wrapper.h"
#include "game/inventory/animator/weapon_animator_view.h"
#include "game/inventory/animator/weapon_points.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "kestrel/animation/animator.h"
#include "kestrel/physics/collider.h"
#include "lobby/weapon_points/weapon_spawn_points.h"

namespace ringfall::game {

namespace {
// On a stand a model lies still and can be looked at. In a hand it must not be solid, or it would
// count as one of its holder's hit zones.
void SetOnStand(SceneObject& model, bool isOnStand) {
  if (const auto* view = model.Get<WeaponAnimatorView>()) {
    view->WeaponAnimator->SetEnabled(!isOnStand);
    view->WeaponAnimator->Rebind();
  }
  if (auto* collider = model.GetInChildren<Collider>(true)) {
    collider->SetEnabled(isOnStand);
  }
  // The seeker's view finds a model by a raycast, so the layer matters as much as the collider.
  model.SetLayer(LayerNamed(isOnStand ? WeaponObjectsManager::DefaultLayerName
                                      : WeaponObjectsManager::IgnoreRaycastLayerName));
}
}  // namespace

WeaponObjectsManager::WeaponObjectsManager(
    std::shared_ptr<IWeaponDataProvider> weaponDataProvider,
    std::shared_ptr<lobby::ISpawnPointProviderWeaponObjects> spawnPoints,
    std::shared_ptr<core::IPoolWrapper> poolWrapper)
    : _weaponDataProvider(std::move(weaponDataProvider)),
      _spawnPointProviderWeaponObjects(std::move(spawnPoints)),
      _poolWrapper(std::move(poolWrapper)) {}

void WeaponObjectsManager::Initialize(Handle<SceneObject> weaponParent) {
  _weaponParent = std::move(weaponParent);
  for (const auto& point : _spawnPointProviderWeaponObjects->GetAllSpawnPoints()) {
    SpawnObject(_weaponDataProvider->GetRandomWeaponKey(), point.Position, point.Rotation);
  }
}

void WeaponObjectsManager::SpawnObject(const std::string& weaponName, const Vec3& position,
                                       const Quat& rotation) {
  SceneObject* model = _poolWrapper->Spawn(weaponName, position, rotation, _weaponParent.Get());
  // Thrown before anything is recorded, so a failed spawn leaves the list as it was.
  if (!model) {
    throw Error("Error. No pool of models for weaponKey: {}", weaponName);
  }
  if (const auto* points = model->Get<WeaponPoints>()) {
    // On a stand the weapon is shown without the hands that belong to its model.
    points->GetHands().SetActive(false);
  }
  SetOnStand(*model, true);
  _spawnedObjects.emplace_back(model);
}

void WeaponObjectsManager::DespawnObject(SceneObject& weaponObject) {
  // Erasing doubles as the check: a second despawn of the same model finds nothing, and throws
  // before the model or the pool is touched.
  if (std::erase(_spawnedObjects, Handle(&weaponObject)) == 0) {
    throw Error("Error. There's no such weapon object in manager to despawn.");
  }
  SetOnStand(weaponObject, false);
  _poolWrapper->Despawn(weaponObject);
}

}  // namespace ringfall::game
