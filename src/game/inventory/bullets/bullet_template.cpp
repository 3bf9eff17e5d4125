#include "game/inventory/bullets/bullet_template.h"

#include "core/pool/pools_manager.h"
#include "core/pool/timed_despawn.h"
#include "game/characters/hitting/hit_collider.h"
#include "game/characters/network/shot_lead.h"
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
// Metres: further than a copy goes in a frame, even as it makes up its way.
constexpr float kMaxJumpCarried = 1;
// Seconds: the most that a bullet of this client's own is reckoned to trail its shot, as the steps
// of the physics come after it.
constexpr float kMostLate = 0.25f;
// Metres: deeper than a character's hit zones, front to back.
constexpr float kBodyDepth = 0.6f;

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
  _isReplayed = false;
  _aimedAt = {};
  _judgedReach = 0;
  _hasBeenTaken = false;
}

void BulletTemplate::CarryAlong(const SceneObject* aimedAt) {
  _isOwnShot = true;
  const SceneObject* character = aimedAt ? CharacterOf(*aimedAt) : nullptr;
  // A character simulated here is judged where it is: nothing to go along with.
  const auto* victim = character ? character->Get<HitCollider>() : nullptr;
  _aimedAt = victim && !victim->JudgesShots() ? Handle<const SceneObject>(*character)
                                              : Handle<const SceneObject>();
  // Its line met the copy as the last frame showed it: the way that the copy has gone on since,
  // before the shot, takes the shell along too.
  _aimedFrom = _aimedAt ? victim->ShownPosition() : Vec3(0);
  _carried = _carryVelocity = Vec3(0);
}

// Before each step of the physics: the shell goes on at the pace at which the copy goes on by
// itself now, and makes up at once the rest of the way that the copy has gone since the last step,
// or, at the first, since the frame that the shooter aimed at showed it, which a copy that moves
// once a frame or in each step, or makes up its own way, goes in jumps. So it meets the copy as its
// line met it at the shot however the copy has since turned, started or stopped. A copy that is put
// somewhere else takes it along no further. The news of the copy's death may come before the
// bullet gets there: the copy still takes it as it gets there if this shooter killed it with this
// shot or a later one.
void BulletTemplate::FollowAimedAt(float deltaTime) {
  if (!_aimedAt || !_direction) {
    return;
  }
  const auto* copy = _aimedAt->GetInParents<ICopyMotion>();
  // What the bullet does by itself: a shell also falls.
  const Vec3 own = Body().Velocity() - std::exchange(_carryVelocity, Vec3(0));
  const Vec3 rest = _aimedAt->Position() - _aimedFrom - _carried;
  if (SquaredLength(rest) > kMaxJumpCarried * kMaxJumpCarried) {
    _aimedAt = {};
    Body().SetVelocity(own);
    return;
  }
  _carryVelocity = copy ? copy->CopyVelocity() : Vec3(0);
  Body().SetVelocity(own + _carryVelocity);
  if (SquaredLength(rest) > 0) {
    Body().MovePosition(Body().Position() + rest);
  }
  _carried += rest + _carryVelocity * deltaTime;
  if (auto* victim = _aimedAt->Get<HitCollider>()) {
    victim->TakeBulletFiredBeforeDeath(*this, Position(), deltaTime);
  }
}

// The bullet flies on its own line, which meets the scenery as the shot's does where it is decided.
// A running copy stands where a bullet fired now finds its owner: a flight ahead of where the owner
// is now, as far as this client knows. This bullet meets the copy that it was aimed at in the step
// in which it crosses the zones set back to where the owner was when the shot, flying on its own,
// was where the bullet is, unless the scenery stops it first. So the latest news of the owner's way
// counts until the bullet gets there, and the steps of the physics, which come a little after the
// shot, do not.
void BulletTemplate::MeetAimedAt(float deltaTime) {
  if (!_aimedAt || !_direction) {
    return;
  }
  auto* victim = _aimedAt->Get<HitCollider>();
  if (!victim) {
    return;
  }
  const Vec3 from = Body().Position();
  const Vec3 step = Body().Velocity() * deltaTime;
  const float length = Length(step);
  const Vec3 ahead = length > 0 ? step / length : Vec3(0);
  const auto* copy = _aimedAt->GetInParents<ICopyMotion>();
  // How late the bullet is where it comes abreast of the zones: a step takes it metres on, and the
  // steps of a frame are all taken at the frame's time.
  const float flight = game::ShotTime(_aimedAt->Position());
  const auto lateFrom = static_cast<float>(services::NetworkClient::ServerTime() - _shotTime) -
                        Distance(_muzzle, from) / Speed();
  const auto behindAt = [&](float late) {
    return copy ? copy->CopyVelocity() * (flight + std::clamp(late, 0.f, kMostLate)) : Vec3(0);
  };
  const float abreast =
      std::clamp(glm::dot(_aimedAt->Position() - behindAt(lateFrom) - from, ahead), 0.f, length);
  const Vec3 behind = behindAt(lateFrom - abreast / Speed());
  // The zones are set back afresh each step, and may have come back over the bullet since the last
  // one: the cast starts a body's depth behind it.
  const auto hit = victim->Cast(from - ahead * kBodyDepth, from + step, -behind);
  if (!hit) {
    victim->TakeBulletFiredBeforeDeath(*this, from + behind, deltaTime);
    return;
  }
  if (Physics::Current().World().CastAtScenery(from, hit->Point, SolidToShots())) {
    return;
  }
  Body().SetVelocity(Vec3(0));
  Body().MovePosition(hit->Point);
  _hasBeenTaken = true;
  const Vec3 onTheCopy = hit->Point + behind;
  if (!BloodFx.empty() && ShowFx(onTheCopy)) {
    core::PoolsManager::Spawn(BloodFx, onTheCopy, LookRotation(-*_direction));
  }
  _aimedAt = {};
  _onCollision.CallOnce();
  victim->TakeBullet(*this, hit->Zone);
}

bool BulletTemplate::PassesBy(const SceneObject& part, const Vec3&) const {
  const SceneObject* character = CharacterOf(part);
  if (!character) {
    return false;
  }
  // Put where it met a copy, it still touches the copy's zones until it is gone.
  if (_hasBeenTaken) {
    return true;
  }
  if (!_isOwnShot) {
    const auto* victim = character->Get<HitCollider>();
    return _isReplayed && victim && victim->JudgesShots();
  }
  // It meets the copy that it was aimed at on its own line.
  if (_aimedAt && _aimedAt.Get() == character) {
    return true;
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

bool BulletTemplate::JudgeStretch(const Vec3& from, const Vec3& to, double reachedFrom, float speed,
                                  const Vec3& clearFrom) {
  auto* characters = JudgedCharacters::Find();
  const auto hit = characters && !NearlyEqual(from, to)
                       ? characters->Judge(from, to, reachedFrom, speed)
                       : std::nullopt;
  if (!hit || Physics::Current().World().CastAtScenery(clearFrom, hit->Point, SolidToShots())) {
    return false;
  }
  Body().SetVelocity(Vec3(0));
  _hasBeenTaken = true;
  if (!BloodFx.empty() && ShowFx(hit->Point)) {
    core::PoolsManager::Spawn(BloodFx, hit->Point, LookRotation(from - hit->Point));
  }
  _onCollision.CallOnce();
  hit->Victim->TakeBullet(*this, hit->Zone);
  return true;
}

// The stretch that is made up is swept like any other, so that it skips no wall and no victim. The
// streak keeps pointing along the direction, whatever carries the bullet.
void StandartBullet::LaunchBullet(const Vec3& direction, double shotTime) {
  const double delay = std::abs(services::NetworkClient::ServerTime() - shotTime);
  _startPosition = Position();
  const Vec3 velocity = direction * MoveSpeed;
  const Vec3 reached =
      Position() + velocity * static_cast<float>(std::min<double>(delay, DespawnTime));
  if (IsReplayed() && JudgeOnTheWay(reached, shotTime)) {
    return;
  }
  Body().SetVelocity(velocity);
  Body().MovePosition(reached);
}

// Where it has come by now, a replayed shot is judged at once, and passes the same characters as it
// makes up that way. From there on it is judged so each frame, as far as it has come by the room's
// clock: in the physics a character's zones stand where it was last shown, a frame and a step
// before the bullet gets there.
bool StandartBullet::JudgeOnTheWay(const Vec3& reached, double shotTime) {
  const float judged = JudgedReach();
  const float reach = Distance(_startPosition, reached);
  SetJudgedReach(reach);
  const float speed = Length(Direction().value_or(Vec3(0))) * MoveSpeed;
  if (speed <= 0 || reach <= judged) {
    return false;
  }
  return JudgeStretch(Lerp(_startPosition, reached, judged / reach), reached,
                      shotTime + judged / speed, speed, _startPosition);
}

void StandartBullet::FixedStep(float deltaTime) {
  MeetAimedAt(deltaTime);
}

// Each frame a replayed shot is judged as far as it has come by the room's clock.
void StandartBullet::Update(float) {
  if (!IsReplayed() || !Direction() || HasBeenTaken()) {
    return;
  }
  const auto flown = std::clamp(services::NetworkClient::ServerTime() - ShotTime(), 0.0,
                                static_cast<double>(DespawnTime));
  JudgeOnTheWay(_startPosition + *Direction() * MoveSpeed * static_cast<float>(flown), ShotTime());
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
  } else if (!IsReplayed() || !JudgeOnTheWay(contact.Point, ShotTime())) {
    ShowEffect(GroundFx, contact);
    Despawn();
  }
}

// A replayed shell makes up for the time that its message took along the way that it falls, so that
// it bursts where and when it did for the shooter, by the copy that stood where its victim is now.
// The stretch that is made up is swept like any other.
void RigidbodyBullet::LaunchBullet(const Vec3& direction, double shotTime) {
  const Vec3 velocity = direction * StartVelocityFactor;
  const auto delay = static_cast<float>(
      std::min<double>(std::abs(services::NetworkClient::ServerTime() - shotTime), DespawnTime));
  const Vec3 gravity = Body().HasGravity() ? -kUp * PhysicsBody::kGravity : Vec3(0);
  _flown = 0;
  if (IsReplayed() && JudgeFallTo(delay)) {
    return;
  }
  Body().SetVelocity(velocity + gravity * delay);
  Body().MovePosition(Position() + velocity * delay + gravity * (delay * delay / 2));
}

Vec3 RigidbodyBullet::FlownTo(float seconds) const {
  const Vec3 gravity = Body().HasGravity() ? -kUp * PhysicsBody::kGravity : Vec3(0);
  return Muzzle() + *Direction() * StartVelocityFactor * seconds +
         gravity * (seconds * seconds / 2);
}

void RigidbodyBullet::FixedStep(float deltaTime) {
  FollowAimedAt(deltaTime);
}

bool RigidbodyBullet::PassesBy(const SceneObject& part, const Vec3&) const {
  const HitCollider* character = part.GetInParents<HitCollider>();
  return IsReplayed() && character && character->JudgesShots();
}

// Each frame a replayed shell is judged along its fall as far as it has come by the room's clock,
// like a bullet.
void RigidbodyBullet::Update(float) {
  Object().LookAt(Position() + Body().Velocity());
  if (!IsReplayed() || !Direction() || HasBeenTaken()) {
    return;
  }
  JudgeFallTo(static_cast<float>(std::clamp(services::NetworkClient::ServerTime() - ShotTime(), 0.0,
                                            static_cast<double>(DespawnTime))));
}

bool RigidbodyBullet::JudgeFallTo(float seconds) {
  if (seconds <= _flown) {
    return false;
  }
  const Vec3 from = FlownTo(_flown);
  const Vec3 to = FlownTo(seconds);
  const float since = std::exchange(_flown, seconds);
  return JudgeStretch(from, to, ShotTime() + since, Distance(from, to) / (seconds - since), from);
}

void RigidbodyBullet::OnContact(const Contact& contact) {
  if (PassesBy(contact.Other, contact.Point)) {
    return;
  }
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
