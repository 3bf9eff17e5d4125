#pragma once

#include "kestrel/support/math.h"

namespace ringfall::game {

// A place, or a way, as seen from above: east and north.
inline Vec2 FromAbove(const Vec3& vector) {
  return {vector.x, vector.z};
}

// Whether an offset lies strictly inside the square that reaches `halfSide` each way.
inline bool IsInSquare(Vec2 offset, float halfSide) {
  return std::abs(offset.x) < halfSide && std::abs(offset.y) < halfSide;
}

// The piece of the world that the map picture shows.
struct MapField {
  Vec2 Size() const { return FromAbove(NorthEast - SouthWest); }
  // From (0, 0) in the south-west to (1, 1) in the north-east, and beyond.
  Vec2 PointOf(const Vec3& position) const { return FromAbove(position - SouthWest) / Size(); }

  Vec3 NorthEast{1};
  Vec3 SouthWest{0};
};

}  // namespace ringfall::game
