#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace kestrel {

// Lengths are in metres.
struct NavBakeSettings {
  float CellSize = 0.2f;
  float AgentRadius = 0.4f;
  float AgentHeight = 1.8f;
  float StepHeight = 0.4f;
  float MaxSlopeDegrees = 45;
  // When any are given, only ground that can be walked to from one of them is kept. That drops
  // roofs, the insides of rocks and whatever lies beyond the fences.
  std::vector<glm::vec3> Seeds;
};

// Finds the walkable surface of the triangles, and returns the bytes of a ".navmesh" file: the same
// bytes for the same input. A triangle faces the way of cross(b - a, c - a). Throws when nothing
// is walkable.
std::string BakeNavMesh(std::span<const glm::vec3> positions, std::span<const uint32_t> indices,
                        const NavBakeSettings& settings = {});

}  // namespace kestrel
