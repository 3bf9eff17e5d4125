/*
 * Takes six planes from a clip matrix and tests boxes against them.
 */
#include "kestrel/render/frustum.h"

#include <algorithm>

namespace kestrel {

Frustum::Frustum(const glm::mat4& worldToClip) {
  const glm::mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    _planes[axis * 2] = rows[3] + rows[axis];
    _planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Aabb& box) const {
  const glm::vec3 center = box.Center();
  const glm::vec3 half = box.Extents();
  return std::ranges::all_of(_planes, [&](const glm::vec4& plane) {
    const glm::vec3 normal(plane);
    // Tests the box's corner farthest along the normal; if even that is behind one plane, the box
    // is outside.
    return glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), half) >= 0;
  });
}

}  // namespace kestrel
