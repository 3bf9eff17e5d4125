/*
 * Box arithmetic for bounds, and the fitting of a mesh's box to its vertices.
 */
#include "kestrel/render/mesh.h"

namespace kestrel {

float Aabb::DistanceTo(glm::vec3 point) const {
  return glm::distance(point, glm::clamp(point, Min, Max));
}

Aabb Aabb::Transformed(const glm::mat4& matrix) const {
  const glm::vec3 center(matrix * glm::vec4(Center(), 1));
  const glm::vec3 half = Extents();
  // Taking absolute values adds up each axis's furthest reach: half extents of (1, 1, 0) turned 45
  // degrees about z reach 1.41 along x and y.
  const glm::vec3 reach = glm::abs(glm::vec3(matrix[0])) * half.x +
                          glm::abs(glm::vec3(matrix[1])) * half.y +
                          glm::abs(glm::vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

Aabb Aabb::Joined(const Aabb& other) const {
  return {glm::min(Min, other.Min), glm::max(Max, other.Max)};
}

void Mesh::FitBounds() {
  // Starts at a vertex, so that the origin is not drawn in.
  Bounds = Positions.empty() ? Aabb{} : Aabb{Positions.front(), Positions.front()};
  for (const glm::vec3& position : Positions) {
    Bounds = Bounds.Joined({position, position});
  }
}

}  // namespace kestrel
