/*
 * Turns the fists' events into pooled effects at the reported point. Both views share that part
 * and differ in the direction the effect faces; the local one also announces its shots and reports
 * its barrel to the weapon.
 */
#include "game/inventory/fists/fists_views.h"

#include "core/pool/pool_wrapper.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void FistsView::BinderInitialize(core::BinderRef<Unit> binder) {
  WeaponView::BinderInitialize(binder);
  binder->AddListenerVector3(Unit::ShowBloodFx, this,
                             [this](const Vec3& point) { ShowEffect(BloodFxName, point); });
  binder->AddListenerVector3(Unit::ShowGroundFx, this,
                             [this](const Vec3& point) { ShowEffect(GroundFxName, point); });
}

void FistsView::ShowEffect(std::string_view name, const Vec3& point) {
  _poolWrapper->Spawn(name, point, LookRotation(EffectDirection()), nullptr);
}

void LocalWeaponDefaultView::BinderInitialize(core::BinderRef<Unit> binder) {
  FistsView::BinderInitialize(binder);
  binder->AddListenerObject(Unit::ShotToCameraDirection, this, [this] { AnnounceShot(Barrel()); });
  // The event without a value is the weapon's question, and the same event with a ray is the
  // answer. A remote view does not answer, so its weapon has no ray for the scenery.
  binder->AddListenerObject(Unit::GetSpawnBulletPointFromView, this, [this] {
    _binder->InvokeEvent(Unit::GetSpawnBulletPointFromView, Barrel());
  });
}

Vec3 LocalWeaponDefaultView::EffectDirection() const {
  return -SpawnBulletPoint->Forward();
}

Vec3 RemoteWeaponDefaultView::EffectDirection() const {
  return SpawnBulletPoint->Right();
}

}  // namespace ringfall::game
