/*
 * Compares the triggers that each visiting collider overlaps now with those it had entered before,
 * and reports the differences. The memory lies in the collider's own `_enteredTriggers`;
 * `_overlaps` is scratch space that FindOverlaps refills and Compare reads, so the two must run in
 * that order for each collider.
 */
#include "kestrel/physics/triggers.h"

#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/collision_world.h"

namespace kestrel {
namespace {

bool Lists(const std::vector<Handle<Collider>>& colliders, const Collider* collider) {
  return std::ranges::find(colliders, collider, &Handle<Collider>::Get) != colliders.end();
}

}  // namespace

std::vector<Crossing> Triggers::FindCrossings(CollisionWorld& world) {
  std::vector<Crossing> crossings;
  for (const PhysicsBody* body : world.Bodies()) {
    for (Collider* part : body->_parts) {
      if (!body->IsCharacter() || &part->Object() == &body->Object()) {
        FindOverlaps(world, *part);
        Compare(*part, crossings);
      }
    }
  }
  return crossings;
}

void Triggers::FindOverlaps(CollisionWorld& world, Collider& visitor) {
  world.FindTriggers(visitor.Bounds(), _overlaps);
  // The search went by bounds alone, so the exact shapes are tested last. The check for a convex
  // visitor has to come before Overlaps, which requires one.
  std::erase_if(_overlaps, [&](const Collider* trigger) {
    // Of two triggers that both have bodies, the one that noticed first keeps the pair.
    return trigger->_filedBody == visitor._filedBody ||
           Lists(trigger->_enteredTriggers, &visitor) || !visitor._shape->IsConvex() ||
           !trigger->_shape->Overlaps(trigger->_pose, *visitor._shape, visitor._pose);
  });
}

void Triggers::Compare(Collider& visitor, std::vector<Crossing>& crossings) const {
  std::erase_if(visitor._enteredTriggers, [&](const Handle<Collider>& trigger) {
    // The handle of a trigger that is gone matches no overlap, so it is dropped here as an exit
    // too.
    const bool hasLeft = std::ranges::find(_overlaps, trigger.Get()) == _overlaps.end();
    if (hasLeft) {
      crossings.push_back({&visitor, trigger, false});
    }
    return hasLeft;
  });
  for (Collider* trigger : _overlaps) {
    if (!Lists(visitor._enteredTriggers, trigger)) {
      visitor._enteredTriggers.emplace_back(trigger);
      crossings.push_back({&visitor, trigger, true});
    }
  }
}

}  // namespace kestrel
