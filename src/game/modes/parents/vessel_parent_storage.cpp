/*
 * Keeps parent objects by name and gives their children back to the pool when a parent is
 * destroyed. An entry whose handle yields null counts as no vessel, so CreateVessel may replace
 * it.
 */
#include "game/modes/parents/vessel_parent_storage.h"

#include "core/pool/pool_wrapper.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/log.h"

namespace ringfall::game {

VesselParentStorage::VesselParentStorage(std::shared_ptr<core::IPoolWrapper> poolWrapper)
    : _poolWrapper(std::move(poolWrapper)) {}

SceneObject& VesselParentStorage::CreateVessel(const std::string& name) {
  // A name in use gives back its present object, children and all.
  if (SceneObject* existing = GetVessel(name)) {
    Log::Error("Warning. object {} - created. Skip create", name);
    return *existing;
  }
  SceneObject& created = SceneObject::Create(name);
  _storage[name] = created;
  return created;
}

SceneObject* VesselParentStorage::GetVessel(const std::string& name) const {
  const auto* stored = _storage.Find(name);
  return stored ? stored->Get() : nullptr;
}

void VesselParentStorage::AttachObject(const std::string& parentName, SceneObject& object) {
  SceneObject* parent = GetVessel(parentName);
  if (!parent) {
    Log::Error("Error. Parent object {} - not create. Set null parent.", parentName);
  }
  // With an unknown name the object still loses its former parent.
  object.SetParent(parent);
}

void VesselParentStorage::DestroyObject(const std::string& name) {
  if (SceneObject* parent = GetVessel(name)) {
    // Loops over a copy, because despawning may take the child out of the parent's own list.
    for (SceneObject* child : std::vector(parent->Children())) {
      _poolWrapper->Despawn(*child);
    }
    parent->Destroy();
  }
  // Outside the condition, so an entry with an empty handle goes too.
  _storage.Remove(name);
}

void VesselParentStorage::DestroyAll() {
  for (const auto& name : _storage.Keys()) {
    DestroyObject(name);
  }
}

}  // namespace ringfall::game
