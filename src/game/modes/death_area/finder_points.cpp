/*
 * Builds the candidate centres once, in the constructor, and counts the characters inside each
 * when asked, so all characters have to be added before GetMinPoints.
 */
#include "game/modes/death_area/finder_points.h"

namespace ringfall::game {

DeathAreaFinderPoints::DeathAreaFinderPoints(const Vec2& aroundPosition, float radiusArea,
                                             float maxShift, int capacityCharacters)
    : _radiusArea(radiusArea), _checkPoints{aroundPosition} {
  _characterPoints.reserve(capacityCharacters);
  for (int ring = 1; ring <= CountIterations; ++ring) {
    // A maxShift of 30 puts the rings at 10, 20 and 30, which makes 19 candidates with the centre.
    const float shift = maxShift / CountIterations * static_cast<float>(ring);
    for (int sector = 0; sector < CountSectors; ++sector) {
      const float angle = 2 * kPi / CountSectors * static_cast<float>(sector);
      _checkPoints.push_back(aroundPosition + Vec2(std::cos(angle), std::sin(angle)) * shift);
    }
  }
}

Vec2 DeathAreaFinderPoints::GetMinPoints() const {
  // Ties go to the earliest candidate, so an empty list of characters keeps the present centre.
  return std::ranges::min(_checkPoints, {}, [this](const Vec2& centre) {
    return std::ranges::count_if(_characterPoints, [&](const Vec2& character) {
      return SquaredLength(character - centre) < _radiusArea * _radiusArea;
    });
  });
}

}  // namespace ringfall::game
