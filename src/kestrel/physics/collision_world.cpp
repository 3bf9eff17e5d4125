/*
 * Sorts running colliders into two stores and answers rays, sweeps and overlaps from them. Parts
 * of characters stay in their body's `_parts` and are found by the body's reach; the others go
 * into the bounds tree, whose boxes are as old as the last `Sync`. A query collects candidates in
 * the shared `_gathered`, then tests their exact shapes, so two queries must not run at once.
 * `_byX` holds indices into `_characters` and counts only while `_isByXValid` is set.
 */
#include "kestrel/physics/collision_world.h"

#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {
namespace {

// Metres that a hit zone may stray from where it was when it joined its character.
constexpr float kReachSlack = 0.25f;
constexpr float kMaxPushPerStep = 0.15f;
// Widens the quick box test so that rounding never lets it turn away a character that is near.
constexpr float kBoxSlack = 1e-3f;

bool IsSolidOn(const Collider& collider, LayerMask layers) {
  return !collider.IsTrigger() && IsInMask(collider.Object().Layer(), layers);
}

LayerMask LayerOf(const Collider& collider) {
  return LayerMask{1} << collider.Object().Layer();
}

}  // namespace

void CollisionWorld::Remove(Collider& collider) {
  // A collider switched off before its first use is still waiting here and has neither leaf nor
  // body.
  std::erase(_unfiled, &collider);
  if (collider._leaf) {
    _tree.Remove(std::exchange(collider._leaf, nullptr));
    std::erase(_inTree, &collider);
  }
  if (collider._filedBody) {
    std::erase(std::exchange(collider._filedBody, nullptr)->_parts, &collider);
  }
}

void CollisionWorld::Remove(PhysicsBody& body) {
  std::erase(_bodies, &body);
  if (std::erase(_characters, &body) > 0) {
    // Erasing shifts the later characters down, so the indices in `_byX` no longer fit.
    _isByXValid = false;
  }
}

void CollisionWorld::Sync() {
  FileNew();
  for (Collider* collider : _inTree) {
    if (collider->_leafVersion != collider->Object().PoseVersion()) {
      _tree.Remove(collider->_leaf);
      // `Bounds` runs `Follow`, which brings `_poseVersion` up to date for the next line.
      collider->_leaf = _tree.Insert(*collider, collider->Bounds());
      collider->_leafVersion = collider->_poseVersion;
    }
  }
  // Built anew because an object's layer may have changed; filing only adds bits.
  _characterLayers = 0;
  for (PhysicsBody* character : _characters) {
    character->_partLayers = 0;
    for (const Collider* part : character->_parts) {
      character->_partLayers |= LayerOf(*part);
    }
    _characterLayers |= character->_partLayers;
  }
  PlaceCharacters();
}

void CollisionWorld::PlaceCharacters() {
  _byX.clear();
  _widestReach = 0;
  for (size_t index = 0; index < _characters.size(); ++index) {
    _byX.push_back({_characters[index]->Object().Position().x, index});
    _widestReach = std::max(_widestReach, _characters[index]->_reach);
  }
  std::ranges::sort(_byX, {}, &Placed::X);
  _isByXValid = true;
}

const std::vector<size_t>& CollisionWorld::CharactersAlong(const Vec3& from, const Vec3& to) {
  _along.clear();
  if (!_isByXValid) {
    for (size_t index = 0; index < _characters.size(); ++index) {
      _along.push_back(index);
    }
    return _along;
  }
  // As wide as the quick box test of IsNear for the farthest-reaching character.
  const float margin = _widestReach * (1 + kBoxSlack) + kBoxSlack;
  const auto first =
      std::ranges::lower_bound(_byX, std::min(from.x, to.x) - margin, {}, &Placed::X);
  const auto last = std::ranges::upper_bound(_byX, std::max(from.x, to.x) + margin, {}, &Placed::X);
  for (auto each = first; each < last; ++each) {
    _along.push_back(each->Index);
  }
  // Back to the order of `_characters`, so parts are gathered in the same order as when every
  // index is returned.
  std::ranges::sort(_along);
  return _along;
}

// Filing waits for the first use, by when an object has all its components and its place.
void CollisionWorld::FileNew() {
  for (Collider* collider : std::exchange(_unfiled, {})) {
    File(*collider);
  }
}

void CollisionWorld::File(Collider& collider) {
  PhysicsBody* body = collider.Body();
  if (body && body->_isProjectile) {
    return;
  }
  const Aabb& bounds = collider.Bounds();
  if (body) {
    auto* capsule = body->Object().Get<CapsuleCollider>();
    // A capsule that is merely switched off still makes its body a character, which keeps the hit
    // zones out of the tree; a trigger capsule does not.
    body->_capsule = capsule && !capsule->IsTrigger() ? capsule : nullptr;
    body->_parts.push_back(&collider);
    collider._filedBody = body;
  }
  if (!body || !body->IsCharacter()) {
    collider._leaf = _tree.Insert(collider, bounds);
    collider._leafVersion = collider._poseVersion;
    _inTree.push_back(&collider);
    return;
  }
  // A radius round the object that encloses the box. A box centred 1 metre up with extents (0.5,
  // 1, 0.5) reaches 1 + 1.22 = 2.22, or 2.47 with the slack. The body's reach does not shrink when
  // a part leaves, which costs extra tests but loses no hits.
  const float reach =
      Distance(bounds.Center(), body->Object().Position()) + Length(bounds.Extents());
  body->_reach = std::max(body->_reach, reach + kReachSlack);
  _widestReach = std::max(_widestReach, body->_reach);
  body->_partLayers |= LayerOf(collider);
  _characterLayers |= LayerOf(collider);
  if (std::ranges::find(_characters, body) == _characters.end()) {
    _characters.push_back(body);
    _isByXValid = false;
  }
}

void CollisionWorld::FindScenery(const Aabb& bounds, LayerMask layers,
                                 std::vector<Collider*>& found) {
  // Nothing is filed here: a new collider is found only after `Sync` or a query that calls
  // `FileNew`. Bodies that are not characters count as scenery too.
  found.clear();
  _tree.Find(bounds, found);
  std::erase_if(found, [=](const Collider* each) { return !IsSolidOn(*each, layers); });
}

void CollisionWorld::FindTriggers(const Aabb& bounds, std::vector<Collider*>& found) {
  found.clear();
  _tree.Find(bounds, found);
  std::erase_if(found, [](const Collider* each) { return !each->IsTrigger(); });
}

std::optional<Touching> CollisionWorld::Cast(const Vec3& from, const Vec3& to, LayerMask layers) {
  GatherScenery(from, to, layers);
  if ((_characterLayers & layers) != 0) {
    for (const PhysicsBody* character : _characters) {
      // A ray that starts inside a character's solid capsule ignores all of that character, hit
      // zones included.
      if ((character->_partLayers & layers) != 0 && IsNear(*character, from, to, 0) &&
          !Encloses(*character, from)) {
        GatherParts(*character, layers, nullptr);
      }
    }
  }
  return CastAt(_gathered, from, to);
}

std::optional<Touching> CollisionWorld::CastAtScenery(const Vec3& from, const Vec3& to,
                                                      LayerMask layers) {
  GatherScenery(from, to, layers);
  return CastAt(_gathered, from, to);
}

std::optional<Touching> CollisionWorld::Sweep(PhysicsBody& projectile, const Vec3& from,
                                              const Vec3& to) {
  // Must come first: it files new colliders, which may add characters and void the order that
  // `CharactersAlong` reads.
  GatherScenery(from, to, projectile._collidesWith);
  const auto& passed = projectile._passed;
  for (const size_t index : CharactersAlong(from, to)) {
    const PhysicsBody* character = _characters[index];
    if (!IsNear(*character, from, to, 0) ||
        std::ranges::find(passed, character, &Handle<const PhysicsBody>::Get) != passed.end()) {
      continue;
    }
    // Taken for the shooter. `passed` refers to the projectile's own list, so it is no longer
    // empty after this and only one character is spared this way.
    if (!projectile._hasFlown && passed.empty() && Encloses(*character, from)) {
      projectile.PassThrough(*character);
      continue;
    }
    const bool hasHitZones = std::ranges::any_of(character->_parts, [&](const Collider* part) {
      return !part->IsTrigger() && part != character->_capsule.Get();
    });
    GatherParts(*character, projectile._collidesWith,
                hasHitZones ? character->_capsule.Get() : nullptr);
  }
  projectile._hasFlown = true;
  return CastAt(_gathered, from, to);
}

std::vector<Collider*> CollisionWorld::Overlap(const Vec3& center, float radius, LayerMask layers) {
  FileNew();
  FindScenery({center - radius, center + radius}, layers, _gathered);
  for (const PhysicsBody* character : _characters) {
    if (IsNear(*character, center, center, radius)) {
      GatherParts(*character, layers, nullptr);
    }
  }
  const Shape sphere = Shape::Sphere(radius);
  std::erase_if(_gathered, [&](Collider* each) {
    // Boxes and reach only narrow the field; the exact test needs the shape and pose as they are
    // now.
    each->Follow();
    return !each->_shape->Overlaps(each->_pose, sphere, {center});
  });
  return _gathered;
}

Vec3 CollisionWorld::PushFromCharacters(const PhysicsBody& character) const {
  // The capsule is read unchecked below, so `character` must be a solid one, as it is when `Walk`
  // calls.
  const Vec3 target = character._position + character._move.value_or(Vec3());
  Vec3 push;
  for (const PhysicsBody* other : _characters) {
    if (other == &character || !other->IsSolidCharacter()) {
      continue;
    }
    const Vec3 apart = target - other->Object().Position();
    // Two radii of 0.5 at a level distance of 0.8 overlap by 0.2, which the cap at the end cuts to
    // 0.15.
    const float depth =
        character._capsule->Radius() + other->_capsule->Radius() - Length(Flat(apart));
    // The height limit spares a character that stands on another's head from being pushed off.
    if (depth > 0 && std::abs(apart.y) < other->_capsule->Height() - Walker::kStepHeight &&
        IsInMask(other->Object().Layer(), character._collidesWith)) {
      push += Normalized(Flat(apart)) * depth;
    }
  }
  return ClampLength(push, kMaxPushPerStep);
}

std::optional<Touching> CollisionWorld::CastAt(std::span<Collider* const> colliders,
                                               const Vec3& from, const Vec3& to) {
  std::optional<Touching> nearest;
  for (Collider* collider : colliders) {
    collider->Follow();
    // Each hit shortens the segment, so later colliders must be hit within what is left, and their
    // fraction counts along that part. On a way from 0 to 10, a hit at 6 followed by a fraction of
    // 0.5 lies at 3, not 5.
    const Vec3 end = nearest ? nearest->Point : to;
    if (const auto hit = collider->_shape->Cast(collider->_pose, from, end)) {
      nearest = {collider, Lerp(from, end, hit->Fraction), hit->Normal};
    }
  }
  return nearest;
}

void CollisionWorld::GatherScenery(const Vec3& from, const Vec3& to, LayerMask layers) {
  FileNew();
  _gathered.clear();
  // A segment with no length has no direction for the tree to follow, so it meets no scenery.
  if (!NearlyEqual(from, to)) {
    _tree.Find(from, to, _gathered);
  }
  std::erase_if(_gathered, [=](const Collider* each) { return !IsSolidOn(*each, layers); });
}

void CollisionWorld::GatherParts(const PhysicsBody& character, LayerMask layers,
                                 const Collider* except) {
  for (Collider* part : character._parts) {
    if (part != except && IsSolidOn(*part, layers)) {
      // Appended, so the scenery search that clears the list has to come before.
      _gathered.push_back(part);
    }
  }
}

bool CollisionWorld::IsNear(const PhysicsBody& character, const Vec3& from, const Vec3& to,
                            float radius) {
  const Vec3 position = character.Object().Position();
  const float reach = character._reach + radius;
  // Most characters are far from the segment's box: that settles them without the exact test.
  const Vec3 margin(reach * (1 + kBoxSlack) + kBoxSlack);
  if (glm::any(glm::lessThan(position, glm::min(from, to) - margin)) ||
      glm::any(glm::greaterThan(position, glm::max(from, to) + margin))) {
    return false;
  }
  const Vec3 way = to - from;
  const Vec3 offset = position - from;
  // Measures to the nearest point of the segment, clamped to its ends. For a way from (0, 0, 0) to
  // (10, 0, 0) and a character at (12, 0, 1), the squared distance is 4 + 1 = 5. A reach of 2.2
  // passes the box test but fails here, as 5 exceeds 4.84.
  return SquaredLength(offset - way * Clamp01(glm::dot(offset, way) / SquaredLength(way))) <=
         reach * reach;
}

bool CollisionWorld::Encloses(const PhysicsBody& character, const Vec3& point) {
  // The exact capsule test comes last, behind the cheaper reach test.
  return character.IsSolidCharacter() && IsNear(character, point, point, 0) &&
         character._capsule->Contains(point);
}

}  // namespace kestrel
