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

// Every bullet of a calibre leaves at the same speed: one of them is taken out and put back at
// once, before it is launched, the first time that its calibre is asked for.
std::optional<float> BulletFactory::Speed(const std::string& bulletName) {
  if (const auto known = _speeds.find(bulletName); known != _speeds.end()) {
    return known->second;
  }
  SceneObject* object = _poolWrapper->Spawn(bulletName, Vec3(0), nullptr);
  if (!object) {
    return std::nullopt;
  }
  const float speed = object->Require<IBullet>().Speed();
  _poolWrapper->Despawn(*object);
  return _speeds[bulletName] = speed;
}

}  // namespace ringfall::game
