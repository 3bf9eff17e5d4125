#pragma once

#include "core/lbv/view.h"
#include "game/loot/barrels/barrel.h"
#include "kestrel/physics/contact.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

// A barrel's pooled object.
class BarrelView final : public core::View<EBarrelLogicUnit>, public IContactListener {
 public:
  // Seconds from the explosion until the object is back in its pool.
  static constexpr float DespawnTimerValue = 3;

  // Makes it whole again, each time that it leaves the pool.
  void Initialize(std::shared_ptr<core::IPoolWrapper> poolWrapper);
  void BinderInitialize(core::BinderRef<EBarrelLogicUnit> binder) override;
  void OnContact(const Contact& contact) override;
  void Update(float deltaTime) override;

  Handle<SceneObject> BarrelObject;
  // Plays from its start whenever it is activated.
  Handle<SceneObject> ExplosionEffect;
  Handle<Collider> BarrelCollider;

 private:
  void SetExploded(bool isExploded);
  void Despawn();

  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::optional<float> _despawnTimer;
};

}  // namespace ringfall::game
