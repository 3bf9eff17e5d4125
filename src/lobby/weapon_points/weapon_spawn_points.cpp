/*
 * Collects the places for weapon models through one binder event used in both directions. The
 * controller raises GetSpawnPoints without a payload, the view answers by raising it again with
 * the active objects under its parent, and the controller turns those into its list.
 */
#include "lobby/weapon_points/weapon_spawn_points.h"

namespace ringfall::lobby {

namespace {
using Unit = ESpawnPointProviderWeaponObjectsLogicUnit;

// Depth first, each object before its children. An inactive object is skipped with its whole
// subtree, and `parent` itself is not added.
void CollectActiveDescendants(const SceneObject& parent, std::vector<SceneObject*>& found) {
  for (SceneObject* child : parent.Children()) {
    if (child->IsActiveInHierarchy()) {
      found.push_back(child);
      CollectActiveDescendants(*child, found);
    }
  }
}
}  // namespace

void SpawnPointProviderWeaponObjectsController::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  binder->AddListenerObject(Unit::GetSpawnPoints, this,
                            &SpawnPointProviderWeaponObjectsController::SetSpawnPoints);
}

void SpawnPointProviderWeaponObjectsController::SetSpawnPoints(
    const std::vector<SceneObject*>& markers) {
  // Makes a repeated Initialize replace the points instead of doubling them.
  _spawnPointsInfo.clear();
  for (const SceneObject* marker : markers) {
    _spawnPointsInfo.emplace_back(*marker, marker->Name());
  }
}

void SpawnPointProviderWeaponObjectsView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  binder->AddListenerObject(Unit::GetSpawnPoints, this, [this] {
    std::vector<SceneObject*> markers;
    CollectActiveDescendants(*SpawnPointsParent, markers);
    _binder->InvokeEvent(Unit::GetSpawnPoints, markers);
  });
}

}  // namespace ringfall::lobby
