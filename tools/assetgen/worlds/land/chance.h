#pragma once

#include <cstdint>

#include "assetgen/kit/mesh.h"

namespace assetgen::worlds {

// Random numbers that depend on the seed alone, whatever the standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : _state(seed) {}

  float Between(float low, float high);
  // From 0 to `count` - 1.
  std::size_t Index(std::size_t count);
  vec2 InDisc(float radius);

 private:
  std::uint32_t _state;
};

// From -1 to 1: always the same for one place, unrelated for places a centimetre apart.
float Speckle(vec3 place);
// From -1 to 1, rolling smoothly with humps about `wavelength` apart.
float Noise(vec2 place, float wavelength);

// The level direction that a yaw in degrees faces, as (x, z), and the reverse.
vec2 Heading(float yaw);
float YawOf(vec2 direction);

inline vec2 Flat(vec3 point) {
  return {point.x, point.z};
}
inline vec3 Raised(vec2 point, float height) {
  return {point.x, height, point.y};
}

}  // namespace assetgen::worlds
