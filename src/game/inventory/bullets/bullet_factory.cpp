#include "game/inventory/bullets/bullet_factory.h"

#include "core/pool/pool_wrapper.h"
#include "game/modes/parents/vessel_parent_storage.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/log.h"

namespace ringfall::game {

BulletFactory::BulletFactory(std::shared_ptr<core::IPoolWrapper> poolWrapper,
                             std::shared_ptr<IVesselParentStorage> parents)
    : _poolWrapper(std::move(poolWrapper)), _parents(std::move(parents)) {}

Handle<IBullet> BulletFactory::CreateBullet(const std::string& bulletName) {
  SceneObject* object = _poolWrapper->Spawn(bulletName, Vec3(0), nullptr);
  if (!object) {
    Log::Warning("Warning. No pool of bullets: {}", bulletName);
    return nullptr;
  }
  _parents->AttachObject(kParentName, *object);
  return &object->Require<IBullet>();
}

}  // namespace ringfall::game
