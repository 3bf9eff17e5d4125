#include "game/inventory/bullets/bullet_template.h"

#include "core/pool/pools_manager.h"
#include "core/pool/timed_despawn.h"
#include "game/characters/hitting/hit_collider.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"
#include "services/network/network_client.h"

namespace ringfall::game {

namespace {
constexpr float kTracerWidensFrom = 4;  // Metres from the camera.
constexpr float kMaxTracerScale = 10;
// Metres a second, squared: slower than this, a copy stands.
constexpr float kStillSquared = 0.01f;
// Metres between two steps: a copy that goes further was put somewhere else.
constexpr float kLeap = 2;

// The object of the character's hit zones, which names it.
const SceneObject* CharacterOf(const SceneObject& part) {
  const HitCollider* character = part.GetInParents<HitCollider>();
  return character ? &character->Object() : nullptr;
}

}  // namespace

Vec3 BulletTemplate::Position() const {
  return Object().Position();
}

void BulletTemplate::InitializationLogic(int ownerId, int damage, WeaponDataPtr weaponData) {
  _ownerId = ownerId;
  _damage = damage;
  _weaponData = std::move(weaponData);
  _direction.reset();
  _isOwnShot = false;
  _aimedAt = {};
  _judgedReach = 0;
}

void BulletTemplate::CarryAlong(const SceneObject* aimedAt) {
  _isOwnShot = true;
  const SceneObject* character = aimedAt ? CharacterOf(*aimedAt) : nullptr;
  const auto* victim = character ? character->Get<HitCollider>() : nullptr;
  _aimedAt = victim && !victim->JudgesShots() ? Handle<const SceneObject>(*character)
                                              : Handle<const SceneObject>();
  _aimedAtPlace = _aimedAt ? _aimedAt->Position() : Vec3(0);
}

// Before each step of the physics the bullet is put on by the way that the copy that it was aimed
// at has gone since the last step, so that it meets the copy as its line met it at the shot however
// the copy has since turned, started, stopped or made up its way. A copy's hit zones stand where
// its object is shown, which moves between the steps and not during them, so that is what it
// follows. One put somewhere else, as on a respawn, is no longer where the line met it. The news of
// the copy's death may come before the bullet gets there: the copy still takes it as it gets there
// if this shooter killed it with this shot or a later one.
void BulletTemplate::FollowAimedAt(float deltaTime) {
  if (!_aimedAt) {
    return;
  }
  const Vec3 place = _aimedAt->Position();
  if (Distance(place, _aimedAtPlace) > kLeap) {
    _aimedAt = {};
    return;
  }
  Body().SetPosition(Body().Position() + (place - _aimedAtPlace));
  _aimedAtPlace = place;
  if (auto* copy = _aimedAt->Get<HitCollider>()) {
    copy->TakeBulletFiredBeforeDeath(*this, deltaTime);
  }
}

bool BulletTemplate::PassesBy(const SceneObject& part, const Vec3& point) const {
  const SceneObject* character = CharacterOf(part);
  if (!character) {
    return false;
  }
  if (!_isOwnShot) {
    const auto* victim = character->Get<HitCollider>();
    return victim && victim->JudgesShots() && Distance(point, _muzzle) <= _judgedReach;
  }
  if (_aimedAt && _aimedAt.Get() == character) {
    return false;
  }
  const auto* copy = character->GetInParents<ICopyMotion>();
  return copy && SquaredLength(copy->CopyVelocity()) > kStillSquared;
}

void BulletTemplate::InitializationView(const Vec3& position, const Vec3& direction,
                                        double shotTime) {
  _direction = direction;
  _muzzle = position;
  _shotTime = shotTime;
  Object().Require<core::DespawnByTimeComponent>().InitDespawnByTime(DespawnTime);
  Object().SetPose(position, LookRotation(direction));
  LaunchBullet(direction, shotTime);
}

void BulletTemplate::PassThrough(const PhysicsBody& shooter) {
  Body().PassThrough(shooter);
}

void BulletTemplate::Despawn() {
  Body().SetVelocity(Vec3(0));
  Object().Require<core::DespawnByTimeComponent>().ForceDespawn();
  _onCollision = nullptr;
  _aimedAt = {};
}

PhysicsBody& BulletTemplate::Body() const {
  return Object().Require<PhysicsBody>();
}

bool BulletTemplate::ShowFx(const Vec3& position) const {
  const Camera* camera = Camera::FindMain();
  return camera && Distance(camera->Object().Position(), position) <= FxDistance;
}

void BulletTemplate::ShowEffect(const std::string& name, const Contact& contact) const {
  if (!name.empty() && ShowFx(contact.Point)) {
    core::PoolsManager::Spawn(name, contact.Point, LookRotation(contact.Normal));
  }
}

// The stretch that is made up is swept like any other, so that it skips no wall and no victim. The
// streak keeps pointing along the direction, whatever carries the bullet.
void StandartBullet::LaunchBullet(const Vec3& direction, double shotTime) {
  const double delay = std::abs(services::NetworkClient::ServerTime() - shotTime);
  _startPosition = Position();
  const Vec3 velocity = direction * MoveSpeed;
  const Vec3 reached =
      Position() + velocity * static_cast<float>(std::min<double>(delay, DespawnTime));
  if (!IsOwnShot() && JudgeOnTheWay(reached, shotTime)) {
    return;
  }
  Body().SetVelocity(velocity);
  Body().MovePosition(reached);
}

// Where it has come by now, a replayed shot is judged at once, and passes the same characters as it
// makes up that way; from there on it meets them where they are.
bool StandartBullet::JudgeOnTheWay(const Vec3& reached, double shotTime) {
  SetJudgedReach(Distance(_startPosition, reached));
  auto* judged = JudgedCharacters::Find();
  const auto hit = judged && !NearlyEqual(_startPosition, reached)
                       ? judged->Judge(_startPosition, reached, shotTime, MoveSpeed)
                       : std::nullopt;
  if (!hit ||
      Physics::Current().World().CastAtScenery(_startPosition, hit->Point, SolidToShots())) {
    return false;
  }
  Body().SetVelocity(Vec3(0));
  if (!BloodFx.empty() && ShowFx(hit->Point)) {
    core::PoolsManager::Spawn(BloodFx, hit->Point, LookRotation(_startPosition - hit->Point));
  }
  _onCollision.CallOnce();
  hit->Victim->TakeBullet(*this, hit->Zone);
  return true;
}

void StandartBullet::FixedStep(float deltaTime) {
  FollowAimedAt(deltaTime);
}

// A bullet crosses metres in a frame: the eye can follow only a long streak that does not dwindle.
void StandartBullet::LateUpdate(float) {
  const Camera* camera = Camera::FindMain();
  const float distance = camera ? Distance(camera->Object().Position(), Position()) : 0;
  const float width = std::clamp(distance / kTracerWidensFrom, 1.f, kMaxTracerScale);
  const float length = std::clamp(Distance(_startPosition, Position()), 0.1f, kMaxTracerScale);
  Tracer->SetLocalScale({width, width, length});
}

// At a character it is the hit zone that ends the flight.
void StandartBullet::OnContact(const Contact& contact) {
  if (PassesBy(contact.Other, contact.Point)) {
    return;
  }
  if (contact.Other.Tag() == kPlayerTag) {
    ShowEffect(BloodFx, contact);
    _onCollision.CallOnce();
  } else {
    ShowEffect(GroundFx, contact);
    Despawn();
  }
}

// A shell flies far longer than a bullet, for which a copy stands ahead of its owner, so it goes as
// fired on every client, along with nothing.
void RigidbodyBullet::LaunchBullet(const Vec3& direction, double) {
  Body().SetVelocity(direction * StartVelocityFactor);
}

void RigidbodyBullet::Update(float) {
  Object().LookAt(Position() + Body().Velocity());
}

void RigidbodyBullet::OnContact(const Contact& contact) {
  _onCollision.CallOnce();
  if (contact.Other.Tag() == kPlayerTag) {
    ShowEffect(BloodFx, contact);
    return;
  }
  ShowEffect(GroundFx, contact);
  Splash();
  Despawn();
}

void RigidbodyBullet::Splash() {
  std::vector<Handle<HitCollider>> victims;
  for (const Collider* collider : Physics::OverlapSphere(Position(), SplashDamageRadius)) {
    const Handle<HitCollider> victim = collider->Object().GetInParents<HitCollider>();
    if (victim && std::ranges::find(victims, victim) == victims.end()) {
      victims.push_back(victim);
    }
  }
  for (const auto& victim : victims) {
    const float distance = Distance(Position(), victim->Object().Position());
    const float damage = static_cast<float>(Damage()) * (1 - distance / SplashDamageRadius);
    victim->Hit(OwnerId(), OwnerWeaponData(), std::max(0, TruncateToInt(damage)));
  }
}

}  // namespace ringfall::game
