/*
 * Moves an upright capsule through nearby scenery, by striding on the ground or falling through
 * the air. Both go in short pieces, each followed by pushes out of what the capsule reaches into
 * and a ray down for footing. The capsule hangs `_lift` above the feet, so low steps pass beneath
 * it and the ray finds them. Step fills `_near` once for all of this, and the touches it returns
 * are overwritten by the next Step.
 */
#include "kestrel/physics/walker.h"

#include "kestrel/physics/collider.h"
#include "kestrel/physics/collision_world.h"

namespace kestrel {
namespace {

// Lengths are in metres.
constexpr float kMaxWay = 8;
constexpr float kLandingGap = 0.06f;
// Smaller overlaps and height differences are left alone, so that a resting walker does not
// tremble.
constexpr float kSettledDepth = 0.002f;
constexpr float kMinShift = 0.04f;
// Height gained or lost for each metre walked; a little more than the steepest slope needs, so a
// step is taken over a few frames and not in one jolt.
constexpr float kShiftPerMetre = 1.25f;
constexpr float kGroundBraking = 40;  // Metres a second, each second.
constexpr int kPushes = 5;

}  // namespace

// The capsule loses `_lift` from its lower end but never gets shorter than two radii; at a height
// of two radii or less the lift is 0. `_capsule` reads `_lift`, which therefore has to be declared
// before it.
Walker::Walker(float radius, float height)
    : _radius(radius),
      _height(height),
      _lift(std::clamp(height - 2 * radius, 0.f, kStepHeight)),
      _capsule(Shape::Capsule(radius, height - _lift)) {}

const std::vector<Touching>& Walker::Step(Stance& stance, const std::optional<Vec3>& move,
                                          float deltaTime, CollisionWorld& world,
                                          LayerMask layers) {
  const Vec3 way = ClampLength(move.value_or(Vec3()), kMaxWay);
  // Limits the distance covered in this step: at 0.02 seconds, 400 metres a second is still 8
  // metres.
  stance.Velocity = ClampLength(stance.Velocity, kMaxWay / deltaTime);
  // Has to cover all that the step can reach, because the scenery is not searched again after each
  // piece.
  const Vec3 room(Length(way) + Length(stance.Velocity) * deltaTime + _radius + kStepHeight);
  world.FindScenery({stance.Feet - room, stance.Feet + room + kUp * _height}, layers, _near);
  _touches.clear();

  // Leaves the ground at once; otherwise the long reach of FindFooting would pull a jumper back
  // down.
  if (stance.Velocity.y > 0) {
    stance.IsGrounded = false;
  }
  const Vec3 skid = stance.IsGrounded ? Flat(stance.Velocity) * deltaTime : Vec3();
  if (move || skid != Vec3()) {
    Stride(stance, way + skid);
  } else {
    stance.IsGrounded = FindFooting(stance, kStepHeight / 2);
  }
  // Stride may have walked off an edge, in which case the fall begins within the same step.
  if (!stance.IsGrounded) {
    Fall(stance, deltaTime);
  }
  if (stance.IsGrounded) {
    stance.Velocity = MoveTowards(Flat(stance.Velocity), Vec3(), kGroundBraking * deltaTime);
  }
  return _touches;
}

void Walker::Stride(Stance& stance, const Vec3& move) {
  const int pieces = PiecesOf(move);
  const Vec3 piece = move / static_cast<float>(pieces);
  for (int i = 0; i < pieces; ++i) {
    Vec3 feet = stance.Feet + piece;
    // In a narrow corner it stays put, unless it was stuck already and has to work its way out.
    if (PushOutSideways(feet) || Deepest(stance.Feet)) {
      stance.Feet = feet;
    }
    // A piece of 0.1 metres may change the height by 0.125; below 0.032 the minimum of 0.04
    // applies, so slow walkers still climb.
    stance.IsGrounded = FindFooting(stance, std::max(kMinShift, Length(piece) * kShiftPerMetre));
  }
}

void Walker::Fall(Stance& stance, float deltaTime) {
  const int pieces = PiecesOf(stance.Velocity * deltaTime);
  for (int i = 0; i < pieces && !stance.IsGrounded; ++i) {
    stance.Feet += stance.Velocity * (deltaTime / static_cast<float>(pieces));
    PushOut(stance);
    stance.IsGrounded = FindFooting(stance, _radius / 2);
  }
}

bool Walker::FindFooting(Stance& stance, float maxShift) {
  const bool isRising = stance.Velocity.y > 0;
  // A grounded walker looks a whole step down, so it keeps contact on stairs. One in the air lands
  // only when its feet are nearly there.
  const float below = stance.IsGrounded ? kStepHeight + kLandingGap : isRising ? 0 : kLandingGap;
  // The ray starts at the centre of the capsule's lower round end, and so also finds ground above
  // the feet.
  const std::optional<Touching> ground = CollisionWorld::CastAt(
      _near, stance.Feet + kUp * (_lift + _radius), stance.Feet - kUp * below);
  if (!ground) {
    return false;
  }
  Record(*ground);
  if (ground->Normal.y < kMinGroundNormalY) {
    // Whoever walks into a steep bank keeps standing at its foot, and gains no height on it.
    return stance.IsGrounded && ground->Point.y > stance.Feet.y - kLandingGap;
  }
  if (std::abs(ground->Point.y - stance.Feet.y) > kSettledDepth) {
    stance.Feet.y = MoveTowards(stance.Feet.y, ground->Point.y, maxShift);
  }
  return !isRising;
}

bool Walker::PushOutSideways(Vec3& feet) {
  constexpr float kMinSideways = 0.3f;
  for (int i = 0; i < kPushes; ++i) {
    const std::optional<Penetration> deepest = Deepest(feet);
    if (!deepest) {
      return true;
    }
    const Vec3 away = Flat(deepest->Normal);
    // Sideways, a slanted surface needs a longer push: depth 0.1 with a horizontal part of 0.5
    // takes 0.2. The minimum keeps nearly level surfaces from throwing the walker far.
    feet += Normalized(away) * (deepest->Depth / std::max(Length(away), kMinSideways));
  }
  return false;
}

void Walker::PushOut(Stance& stance) {
  for (int i = 0; i < kPushes; ++i) {
    const std::optional<Penetration> deepest = Deepest(stance.Feet);
    if (!deepest) {
      return;
    }
    stance.Feet += deepest->Normal * deepest->Depth;
    // Only the speed into the surface is removed: (3, -5, 0) on a floor becomes (3, 0, 0), and
    // speed away from it stays.
    stance.Velocity -= deepest->Normal * std::min(glm::dot(stance.Velocity, deepest->Normal), 0.f);
  }
}

std::optional<Penetration> Walker::Deepest(const Vec3& feet) {
  const ShapePose pose{feet + kUp * ((_lift + _height) / 2)};
  const Aabb bounds = _capsule.BoundsAt(pose);
  std::optional<Penetration> deepest;
  for (Collider* collider : _near) {
    if (!Intersect(bounds, collider->_bounds)) {
      continue;
    }
    const auto found = collider->_shape->Penetrate(collider->_pose, _capsule, pose);
    if (found) {
      // Recorded even when too shallow to push, so a light touch is still reported.
      Record({collider, found->Point, found->Normal});
    }
    if (found && found->Depth > (deepest ? deepest->Depth : kSettledDepth)) {
      deepest = found;
    }
  }
  return deepest;
}

// No piece is long enough to carry the capsule's middle through a wall.
int Walker::PiecesOf(const Vec3& way) const {
  // At least one, since the callers divide by it. With a radius of 0.3, a way of 0.5 gives 4
  // pieces.
  return std::max(1, CeilToInt(Length(way) / (_radius / 2)));
}

// The first touch of each collider in a step is kept and later ones are dropped.
void Walker::Record(const Touching& touch) {
  if (std::ranges::find(_touches, touch.Other, &Touching::Other) == _touches.end()) {
    _touches.push_back(touch);
  }
}

}  // namespace kestrel
