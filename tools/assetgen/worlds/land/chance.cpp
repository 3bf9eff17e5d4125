/*
 * Supplies repeatable randomness by hashing integers instead of using a library generator. Dice
 * hashes a counter that moves on with each draw, so results depend on the order of calls. Speckle
 * and Noise hash grid coordinates and keep no state, so they can be asked in any order.
 */
#include "assetgen/worlds/land/chance.h"

namespace assetgen::worlds {
namespace {

std::uint32_t Scramble(std::uint32_t bits) {
  bits = (bits ^ bits >> 16) * 0x7feb352dU;
  bits = (bits ^ bits >> 15) * 0x846ca68bU;
  return bits ^ bits >> 16;
}

// From 0 up to, but not including, 1.
float Share(std::uint32_t bits) {
  // A float holds 24 bits exactly; converting all 32 could round up to 1.
  return static_cast<float>(Scramble(bits) >> 8) / (1 << 24);
}

float Lattice(long x, long y, long z = 0) {
  return Share(static_cast<std::uint32_t>(x * 73856093 + y * 19349663 + z * 83492791 + 7)) * 2 - 1;
}

}  // namespace

float Dice::Between(float low, float high) {
  _state += 0x9e3779b9U;
  return low + (high - low) * Share(_state);
}

std::size_t Dice::Index(std::size_t count) {
  return static_cast<std::size_t>(Between(0, 1) * static_cast<double>(count));
}

vec2 Dice::InDisc(float radius) {
  // The square root spreads points evenly over the area; without it they would crowd the centre.
  const float distance = radius * std::sqrt(Between(0, 1));
  return Heading(Between(0, 360)) * distance;
}

float Speckle(vec3 place) {
  return Lattice(std::lround(place.x * 97), std::lround(place.y * 97), std::lround(place.z * 97));
}

float Noise(vec2 place, float wavelength) {
  const vec2 cell = glm::floor(place / wavelength);
  // The blend is 0 or 1 at cell borders, so neighbouring cells meet without a seam.
  const vec2 blend = glm::smoothstep(vec2(0), vec2(1), place / wavelength - cell);
  const long x = std::lround(cell.x);
  const long y = std::lround(cell.y);
  return glm::mix(glm::mix(Lattice(x, y), Lattice(x + 1, y), blend.x),
                  glm::mix(Lattice(x, y + 1), Lattice(x + 1, y + 1), blend.x), blend.y);
}

vec2 Heading(float yaw) {
  return {std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))};
}

float YawOf(vec2 direction) {
  return glm::degrees(std::atan2(direction.x, direction.y));
}

}  // namespace assetgen::worlds
