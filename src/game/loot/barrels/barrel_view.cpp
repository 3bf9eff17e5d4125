/*
 * Shows a barrel whole or exploded, and passes bullet contacts on to its logic. An explosion hides
 * the barrel, starts the effect and sets a timer, which Update runs down to Despawn. The logic can
 * also ask for Despawn directly, without the effect.
 */
#include "game/loot/barrels/barrel_view.h"

#include "core/pool/pool_wrapper.h"
#include "game/inventory/bullets/bullet.h"
#include "kestrel/physics/collider.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

using Unit = EBarrelLogicUnit;

void BarrelView::Initialize(std::shared_ptr<core::IPoolWrapper> poolWrapper) {
  _poolWrapper = std::move(poolWrapper);
  // A pooled object may come back with its barrel hidden and its collider off from the last
  // explosion.
  SetExploded(false);
}

void BarrelView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  _binder->AddListenerObject(Unit::Explode, this, [this] { SetExploded(true); });
  _binder->AddListenerVector3(Unit::SetPosition, this,
                              [this](Vec3 position) { Object().SetPosition(position); });
  _binder->AddListenerObject(Unit::Despawn, this, &BarrelView::Despawn);
}

void BarrelView::OnContact(const Contact& contact) {
  if (contact.Other.Tag() == kBulletTag) {
    _binder->InvokeEvent(Unit::Hit, Handle<IBullet>(contact.Other.Require<IBullet>()));
  }
}

void BarrelView::Update(float deltaTime) {
  if (_despawnTimer && (*_despawnTimer -= deltaTime) <= 0) {
    Despawn();
  }
}

void BarrelView::SetExploded(bool isExploded) {
  BarrelObject->SetActive(!isExploded);
  BarrelCollider->SetEnabled(!isExploded);
  ExplosionEffect->SetActive(isExploded);
  _despawnTimer = isExploded ? std::optional(DespawnTimerValue) : std::nullopt;
}

void BarrelView::Despawn() {
  // Stops the countdown, so that Update does not despawn the object a second time.
  _despawnTimer.reset();
  // The logic leaves the storage before the object goes back to the pool, where another barrel can
  // take it.
  _binder->InvokeEvent(Unit::DespawnFromView);
  ExplosionEffect->SetActive(false);
  _poolWrapper->Despawn(Object());
}

}  // namespace ringfall::game
