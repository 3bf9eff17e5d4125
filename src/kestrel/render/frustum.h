#pragma once

#include <array>

#include "kestrel/render/mesh.h"

namespace kestrel {

// The space that a projection shows. Tests may pass for things just outside a corner.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& worldToClip);

  bool Touches(const Aabb& box) const;

 private:
  std::array<glm::vec4, 6> _planes;  // Facing inwards.
};

}  // namespace kestrel
