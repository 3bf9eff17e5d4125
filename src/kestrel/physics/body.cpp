/*
 * Steps a body on `_position`, apart from its object, and lets `Show` write a blend of
 * `_stepStart` and `_stepEnd` to the object. `_shown` holds what the object was last given, so
 * `FollowObject` can tell an outside move from the body's own; it has to run before either
 * position is overwritten. Within a step, solid characters go through `Walk`, projectiles through
 * `Fly`, and the rest move unhindered.
 */
#include "kestrel/physics/body.h"

#include "kestrel/physics/collider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"

namespace kestrel {
namespace {

// Metres. After a longer leap, whatever a body lands on is a new contact.
constexpr float kTeleportDistance = 1;
constexpr float kMaxSpeed = 5000;

}  // namespace

Vec3 PhysicsBody::Position() {
  FollowObject();
  return _position;
}

void PhysicsBody::SetPosition(const Vec3& position) {
  if (!IsFinite(position)) {
    return;
  }
  if (_isSteered || !IsRunning()) {
    Object().SetPosition(position);
  }
  // Takes in any earlier move of the object first. Left for later, it would count as news and
  // overwrite the position set here.
  FollowObject();
  Teleport(position);
  if (IsCharacter()) {
    _velocity.y = std::max(_velocity.y, 0.f);
  }
}

void PhysicsBody::MovePosition(const Vec3& position) {
  if (IsFinite(position)) {
    // Kept as an offset for the next step; a second call before that step replaces the first.
    _move = position - Position();
  }
}

Quat PhysicsBody::Rotation() const {
  return Object().Rotation();
}

void PhysicsBody::SetRotation(const Quat& rotation) {
  Object().SetRotation(glm::normalize(rotation));
}

void PhysicsBody::SetVelocity(const Vec3& velocity) {
  _velocity = IsFinite(velocity) ? ClampLength(velocity, kMaxSpeed) : Vec3();
  _isStuck = false;
}

float PhysicsBody::FeetDepth() const {
  const auto* capsule = _capsule ? _capsule.Get() : Object().Get<CapsuleCollider>();
  // A height of 2 with the centre at y 0.5 and scale 1 gives 1 - 0.5 = 0.5 below the object.
  return capsule ? (capsule->Height() / 2 - capsule->Center().y) * Object().Scale().y : 0;
}

void PhysicsBody::SetSteered(bool isSteered) {
  _isSteered = isSteered;
  if (isSteered) {
    _velocity = {};
    _isGrounded = true;
  }
}

void PhysicsBody::SetProjectile(bool isProjectile) {
  _isProjectile = isProjectile;
  RefileColliders();
}

void PhysicsBody::OnEnable() {
  // The object may have moved while the body was off; stale step ends would draw it from its old
  // place.
  _position = _stepStart = _stepEnd = _shown = Object().Position();
  Physics::Current().World().Add(*this);
  RefileColliders();
}

void PhysicsBody::OnDisable() {
  RefileColliders();
  Physics::Current().World().Remove(*this);
  _velocity = {};
  _move.reset();
  _touched.clear();
  _passed.clear();
  _waitsUntilFrame = 0;
  _isGrounded = _isStuck = _hasFlown = false;
}

bool PhysicsBody::IsSolidCharacter() const {
  return IsCharacter() && _capsule->IsRunning();
}

void PhysicsBody::RefileColliders() {
  // The search below misses the parts of an object that has just been deactivated.
  for (Collider* part : std::vector(_parts)) {
    // `Refile` can take the part out of `_parts`, hence the loop over a copy.
    part->Refile();
  }
  for (Collider* collider : Object().GetAllInChildren<Collider>()) {
    collider->Refile();
  }
}

void PhysicsBody::FollowObject() {
  const Vec3 position = Object().Position();
  if (position != _shown && IsFinite(position)) {
    Teleport(position);
    _stepStart = _stepEnd = _shown = position;
  }
}

void PhysicsBody::Teleport(const Vec3& position) {
  if (Distance(position, _position) > kTeleportDistance) {
    _touched.clear();
    _isGrounded = _isSteered;
  }
  _position = position;
}

void PhysicsBody::Step(CollisionWorld& world, float deltaTime, std::vector<Touching>& begun) {
  if (_isSteered) {
    _move.reset();
    return;
  }
  FollowObject();
  _stepStart = _stepEnd;
  if (_isKinematic) {
    _position += _move.value_or(Vec3());
  } else if (!_isStuck && Time::Frame() >= _waitsUntilFrame) {
    Simulate(world, deltaTime, begun);
  }
  _stepEnd = _position;
  _move.reset();
}

void PhysicsBody::Simulate(CollisionWorld& world, float deltaTime, std::vector<Touching>& begun) {
  if (_hasGravity) {
    _velocity.y -= kGravity * deltaTime;
  } else if (IsCharacter() && !IsSolidCharacter()) {
    _velocity = {};
  }
  // Dividing slows the body without reversing it, however long the step, for any drag of 0 or
  // more. With drag 2 a fall settles at 9.81 / 2, about 4.9 metres a second.
  _velocity /= 1 + _drag * deltaTime;

  if (_isProjectile) {
    Fly(world, deltaTime, begun);
  } else if (IsSolidCharacter()) {
    Walk(world, deltaTime, begun);
  } else {
    _position += _move.value_or(Vec3()) + _velocity * deltaTime;
    _isGrounded = false;
    _touched.clear();
  }
}

void PhysicsBody::Walk(CollisionWorld& world, float deltaTime, std::vector<Touching>& begun) {
  const Vec3 scale = Object().Scale();
  if (!_walker) {
    _walker.emplace(_capsule->Radius() * scale.x, _capsule->Height() * scale.y);
  }
  // The walker reckons from the feet, so this offset is added before its step and taken off again
  // after it.
  const Vec3 toFeet = Flat(Rotation() * (_capsule->Center() * scale)) - kUp * FeetDepth();
  // Only a character that walks gives way; one that is merely put somewhere is a copy or at rest.
  const auto move = _move ? std::optional(*_move + world.PushFromCharacters(*this)) : std::nullopt;
  Stance stance{_position + toFeet, _velocity, _isGrounded};
  const std::vector<Touching>& touches =
      _walker->Step(stance, move, deltaTime, world, _collidesWith);
  _position = stance.Feet - toFeet;
  _velocity = stance.Velocity;
  _isGrounded = stance.IsGrounded;

  for (const Touching& touch : touches) {
    // Only contacts absent from the last step are reported. One that lapses for a step is reported
    // again.
    if (std::ranges::find(_touched, touch.Other, &Handle<Collider>::Get) == _touched.end()) {
      begun.push_back(touch);
    }
  }
  _touched.clear();
  for (const Touching& touch : touches) {
    _touched.emplace_back(touch.Other);
  }
}

void PhysicsBody::Fly(CollisionWorld& world, float deltaTime, std::vector<Touching>& begun) {
  const Vec3 target = _position + _move.value_or(Vec3()) + _velocity * deltaTime;
  const std::optional<Touching> hit = world.Sweep(*this, _position, target);
  if (!hit) {
    _position = target;
    return;
  }
  begun.push_back(*hit);
  // Both ends become the hit point, so `Show` puts the object there at once instead of part way
  // along the step.
  _position = _stepStart = _stepEnd = hit->Point;
  Show(1);
  const PhysicsBody* victim = hit->Other->Body();
  if (victim && victim->IsCharacter()) {
    PassThrough(*victim);
    // A hit in frame 10 resumes in frame 12, so the whole of frame 11 passes first. The velocity
    // is kept for the onward flight.
    _waitsUntilFrame = Time::Frame() + 2;
  } else {
    _velocity = {};
    _isStuck = true;
  }
}

void PhysicsBody::Show(float fraction) {
  if (_isSteered) {
    return;
  }
  FollowObject();
  const Vec3 position = Lerp(_stepStart, _stepEnd, fraction);
  if (position != _shown) {
    Object().SetPosition(position);
    // Read back, since a value rounded on its way through the object would look like an outside
    // move to `FollowObject`.
    _shown = Object().Position();
  }
}

}  // namespace kestrel
