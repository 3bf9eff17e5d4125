#include "kestrel/render/blob_shadow.h"

#include "kestrel/physics/physics.h"

namespace kestrel {
namespace {

// Metres.
constexpr float kProbeHeight = 0.5f;
constexpr float kHighestCaster = 5;
constexpr float kLift = 0.09f;  // Clears paving that is drawn just above the solid ground.

constexpr float kDarkness = 0.45f;
constexpr float kSteepestSlope = 0.8f;

std::optional<float> GroundAt(const Vec3& feet) {
  return Physics::Find() ? Physics::GroundBelow(feet + kUp * kProbeHeight, kHighestCaster)
                         : std::optional(feet.y);
}

// Rise for each metre of `step`. A ledge or a wall counts as level ground.
float SlopeAlong(const Vec3& ground, const Vec3& step) {
  const float slope = (GroundAt(ground + step).value_or(ground.y) - ground.y) / Length(step);
  return std::abs(slope) < kSteepestSlope ? slope : 0;
}

}  // namespace

std::optional<BlobShadow> FindBlobShadow(const Vec3& feet, float radius) {
  const std::optional<float> height = GroundAt(feet);
  if (!height) {
    return std::nullopt;
  }
  const Vec3 ground(feet.x, *height, feet.z);
  const Vec3 normal(-SlopeAlong(ground, kRight * (radius / 2)), 1,
                    -SlopeAlong(ground, kForward * (radius / 2)));
  return BlobShadow{ground + kUp * kLift, Normalized(normal),
                    Lerp(kDarkness, 0, (feet.y - *height) / (kHighestCaster - kProbeHeight))};
}

}  // namespace kestrel
