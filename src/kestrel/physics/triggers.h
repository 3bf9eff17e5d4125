#pragma once

#include <vector>

#include "kestrel/support/handle.h"

namespace kestrel {

class Collider;
class CollisionWorld;

struct Crossing {
  Handle<Collider> Visitor;
  Handle<Collider> Trigger;
  bool IsEntry = false;
};

// Notices the colliders of bodies entering and leaving triggers.
class Triggers {
 public:
  // What has changed since the last call, exits before entries for each visitor.
  std::vector<Crossing> FindCrossings(CollisionWorld& world);

 private:
  void FindOverlaps(CollisionWorld& world, Collider& visitor);
  void Compare(Collider& visitor, std::vector<Crossing>& crossings) const;

  std::vector<Collider*> _overlaps;
};

}  // namespace kestrel
