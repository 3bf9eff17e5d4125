#pragma once

#include <vector>

#include "kestrel/support/math.h"

namespace ringfall::game {

// Chooses the zone's next centre, so that as many characters as possible have to move. Its points
// are (x, z) on the ground.
class DeathAreaFinderPoints {
 public:
  // The candidates are the present centre, and this many directions on each of this many rings.
  static constexpr int CountSectors = 6;
  static constexpr int CountIterations = 3;

  // `radiusArea` is that of the coming zone, and `maxShift` that of the outer ring.
  DeathAreaFinderPoints(const Vec2& aroundPosition, float radiusArea, float maxShift,
                        int capacityCharacters);

  void AddPointXZ(const Vec3& point) { _characterPoints.emplace_back(point.x, point.z); }
  // The first of the candidates that hold the fewest characters.
  Vec2 GetMinPoints() const;

 private:
  float _radiusArea;
  std::vector<Vec2> _checkPoints;
  std::vector<Vec2> _characterPoints;
};

}  // namespace ringfall::game
