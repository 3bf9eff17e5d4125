/*
 * Passes spawn and despawn requests on to the scene's PoolsManager, adding only the parent, which
 * is set once a pool has given an object.
 */
#include "core/pool/pool_wrapper.h"

#include "core/pool/pools_manager.h"

namespace ringfall::core {

SceneObject* PoolWrapper::Spawn(std::string_view templateName, const Vec3& position,
                                const Quat& rotation, SceneObject* parent) {
  SceneObject* object = PoolsManager::Spawn(templateName, position, rotation);
  if (object != nullptr) {
    object->SetParent(parent);
  }
  return object;
}

void PoolWrapper::Despawn(SceneObject& object) {
  PoolsManager::Despawn(object);
}

}  // namespace ringfall::core
