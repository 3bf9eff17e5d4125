#include "game/inventory/firearm/firearm_views.h"

#include "game/characters/hitting/hit_collider.h"
#include "game/characters/network/shot_lead.h"
#include "game/inventory/animator/shot_flash.h"
#include "game/inventory/bullets/bullet.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/physics.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"
#include "services/network/network_client.h"

namespace ringfall::game {

using services::NetworkClient::ServerTime;

void FirearmView::Launch(IBullet& bullet, const Vec3& position, const Vec3& direction,
                         double shotTime) {
  if (const auto* shooter = Object().GetInParents<PhysicsBody>()) {
    bullet.PassThrough(*shooter);
  }
  bullet.InitializationView(position, direction, shotTime);
  if (auto* flash = Object().Get<ShotFlashHolder>()) {
    flash->ShotFlashStart();
  }
}

void LocalWeaponView::RollTowards(SceneObject& part, const Vec3& point, float speed) {
  const Quat goal = LookRotation(part.Forward(), point - part.Position());
  part.SetRotation(Lerp(part.Rotation(), goal, Time::Delta() * speed));
}

void LocalWeaponView::BinderInitialize(core::BinderRef<Unit> binder) {
  FirearmView::BinderInitialize(binder);
  binder->AddListenerObject(Unit::ShotToCameraDirection, this,
                            &LocalWeaponView::ShotToCameraDirection);
  binder->AddListenerObject(Unit::ShotToWeaponDirection, this,
                            &LocalWeaponView::ShotToWeaponDirection);
  binder->AddListenerObject(Unit::Reload, this, [this] { AnnounceReload(); });
}

// The muzzle hangs beneath the rotate object, and so turns last.
void LocalWeaponView::SetLookAtPosition(const Vec3& point) {
  _rotateObject->LookAt(point);
  SpawnBulletPoint->LookAt(point);
}

// A copy stands where its owner will be when the shot gets there, and is decided there: so the
// shot counts when its line meets the copy as the copy stands now. This client's own bullet shows
// that, carried along with the copy, which goes on while the bullet flies. The others are told of
// the shot alone.
void LocalWeaponView::ShotToCameraDirection(Handle<IBullet> bullet) {
  const Vec3 origin = ShotOrigin();
  const Aim aim = AimFrom(origin);
  const Vec3 direction = aim.Direction + bullet->Dispersion();
  AnnounceShot({origin, direction});
  SetShotSpeed(bullet->Speed());
  bullet->CarryAlong(aim.Target, aim.TargetVelocity);
  Launch(*bullet, origin, direction, ServerTime());
}

void LocalWeaponView::ShotToWeaponDirection(Handle<IBullet> bullet) {
  const Vec3 direction = SpawnBulletPoint->Forward() + bullet->Dispersion();
  Launch(*bullet, ShotOrigin(), direction, ServerTime());
}

// The muzzle, unless it pokes through a wall or an enemy: then the barrel's line at the shooter.
Vec3 LocalWeaponView::ShotOrigin() const {
  const Ray barrel = Barrel();
  const Vec3 breech =
      barrel.PointAt(glm::dot(_rotateObject->Position() - barrel.Origin, barrel.Direction));
  return Physics::Linecast(breech, barrel.Origin, SolidToShots()) ? breech : barrel.Origin;
}

LocalWeaponView::Aim LocalWeaponView::AimFrom(const Vec3& origin) const {
  const Camera& camera = Camera::Main();
  const Ray sight{camera.Object().Position() + camera.Object().Forward(),
                  camera.ViewportToRay(_viewportPoint).Direction};
  const auto hit = Physics::Raycast(sight, Physics::kUnlimited, SolidToShots());
  const Vec3 target = hit ? hit->Point : sight.PointAt(MaxDistanceToTarget);
  const Vec3 toTarget = Normalized(target - origin);
  const Vec3 barrel = SpawnBulletPoint->Forward();
  if (!hit) {
    return {toTarget};
  }
  if (Angle(barrel, toTarget) > MaxAngleBetweenWeaponAndCamera) {
    return {barrel};
  }
  const auto* copy = hit->Object().GetInParents<ICopyMotion>();
  return {toTarget, &hit->Object(), copy ? copy->CopyVelocity() : Vec3(0)};
}

void RemoteWeaponView::BinderInitialize(core::BinderRef<Unit> binder) {
  FirearmView::BinderInitialize(binder);
  binder->AddListenerObject(Unit::NetworkShot, this, [this](const NetworkShotData& shot) {
    Launch(*shot.Bullet, shot.Position, shot.Direction, shot.ShotTime);
  });
}

}  // namespace ringfall::game
