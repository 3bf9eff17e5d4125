/*
 * Steps one 64-bit state and shapes each result into floats, integers and points, so the order and
 * number of calls decide what later calls return.
 */
#include "kestrel/support/random.h"

namespace kestrel {

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float Random::Value() {
  // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
  // 1.
  return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
  if (max <= min) {
    return min;
  }
  // Widened first, as max - min can exceed int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // The square root spreads points evenly by area: a quarter land within half the radius.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (SquaredLength(point) <= 1) {
      return point;
    }
  }
}

}  // namespace kestrel
