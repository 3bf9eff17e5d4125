#include "game/inventory/firearm/firearm_views.h"

#include "game/characters/hitting/hit_collider.h"
#include "game/characters/network/shot_lead.h"
#include "game/inventory/animator/shot_flash.h"
#include "game/inventory/bullets/bullet.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"
#include "services/network/network_client.h"

namespace ringfall::game {

using services::NetworkClient::ServerTime;

namespace {
// How many of the shooter's own colliders a shot's line may cross, and metres past each.
constexpr int kShooterParts = 4;
constexpr float kPastAPart = 0.01f;
}  // namespace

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

// A copy stands where its owner will be when the shot passes it, and is decided there: so the shot
// counts when its line meets a copy as the copies stand now. This client's own bullet shows that,
// carried along with the copy that its line meets first, which goes on while the bullet flies. The
// others are told of the shot alone.
void LocalWeaponView::ShotToCameraDirection(Handle<IBullet> bullet) {
  const Vec3 origin = ShotOrigin();
  const Vec3 direction = AimFrom(origin) + bullet->Dispersion();
  AnnounceShot({origin, direction});
  SetShotSpeed(bullet->Speed());
  SetShotOrigin(origin);
  bullet->CarryAlong(FirstMet(origin, direction));
  Launch(*bullet, origin, direction, ServerTime());
}

// Past the shooter's own body, which its bullet passes through. A copy is met as the last frame
// showed it, which is what the shooter aimed at: one may have gone on since, before the shot.
const SceneObject* LocalWeaponView::FirstMet(const Vec3& origin, const Vec3& direction) const {
  const auto* shooter = Object().GetInParents<PhysicsBody>();
  Vec3 from = origin;
  for (int part = 0; part < kShooterParts; ++part) {
    const auto met = Physics::Raycast({from, direction}, MaxDistanceToTarget, SolidToShots());
    if (met && shooter && met->Object().GetInParents<PhysicsBody>() == shooter) {
      from = met->Point + Normalized(direction) * kPastAPart;
      continue;
    }
    const auto* character = met ? met->Object().GetInParents<HitCollider>() : nullptr;
    const bool isCopy = character && !character->JudgesShots();
    const float reach = met && !isCopy ? met->Distance : MaxDistanceToTarget;
    const auto* copies = ShownCopies::Find();
    if (const auto shown =
            copies ? copies->Meet(from, from + Normalized(direction) * reach) : std::nullopt) {
      return &shown->Zone->Object();
    }
    return met && !isCopy ? &met->Object() : nullptr;
  }
  return nullptr;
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

Vec3 LocalWeaponView::AimFrom(const Vec3& origin) const {
  const Camera& camera = Camera::Main();
  const Ray sight{camera.Object().Position() + camera.Object().Forward(),
                  camera.ViewportToRay(_viewportPoint).Direction};
  const auto hit = Physics::Raycast(sight, Physics::kUnlimited, SolidToShots());
  const Vec3 target = hit ? hit->Point : sight.PointAt(MaxDistanceToTarget);
  const Vec3 toTarget = Normalized(target - origin);
  const Vec3 barrel = SpawnBulletPoint->Forward();
  return hit && Angle(barrel, toTarget) > MaxAngleBetweenWeaponAndCamera ? barrel : toTarget;
}

void RemoteWeaponView::BinderInitialize(core::BinderRef<Unit> binder) {
  FirearmView::BinderInitialize(binder);
  binder->AddListenerObject(Unit::NetworkShot, this, [this](const NetworkShotData& shot) {
    shot.Bullet->Replay();
    Launch(*shot.Bullet, shot.Position, shot.Direction, shot.ShotTime);
  });
}

}  // namespace ringfall::game
