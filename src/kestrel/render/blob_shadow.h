#pragma once

#include "kestrel/support/math.h"

namespace kestrel {

// A soft spot that lies on the ground.
struct BlobShadow {
  Vec3 Center;
  Vec3 Normal;
  float Darkness = 0;  // Fades as its caster rises.
};

// The shadow beneath something that stands at `feet`; none when the ground is too far below.
std::optional<BlobShadow> FindBlobShadow(const Vec3& feet, float radius);

}  // namespace kestrel
