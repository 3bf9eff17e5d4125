/*
 * Supplies interpolation, angle, rotation, integer conversion and color helpers on top of glm.
 * Public angles are in degrees and are converted to radians only around the trigonometric calls.
 * Degenerate input such as a zero axis or equal bounds gets a defined result, and the rotation
 * builders lean on one another: LookRotation falls back to FromToRotation, which ends in
 * AngleAxis.
 */
#include "kestrel/support/math.h"

#include <charconv>
#include <limits>

namespace kestrel {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},   {"grey", 0x808080}, {"red", 0xFF0000},
    {"green", 0x008000},  {"lime", 0x00FF00},    {"blue", 0x0000FF}, {"yellow", 0xFFFF00},
    {"orange", 0xFFA500}, {"magenta", 0xFF00FF}, {"cyan", 0x00FFFF}};

// The cross product of parallel vectors is zero, so a direction close to vertical is crossed with
// kRight instead of kUp.
Vec3 AnyPerpendicular(const Vec3& direction) {
  return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kRight, direction));
}

std::optional<Color> ParseHexColor(std::string_view digits) {
  // Three or four digits give one per channel, six or eight give two. Five digits make 2 channels
  // and seven leave a remainder, so both fail.
  const std::size_t width = digits.size() > 4 ? 2 : 1;
  const std::size_t channels = digits.size() / width;
  if (channels < 3 || channels > 4 || digits.size() % width != 0) {
    return std::nullopt;
  }
  Color color(1);
  for (std::size_t i = 0; i < channels; ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
      return std::nullopt;
    }
    // Dividing by the largest value of the width makes "f" and "ff" both 1. Alpha stays 1 when it
    // is not given.
    color[static_cast<int>(i)] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
  }
  return color;
}

}  // namespace

Quat Lerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping b when the dot product is
  // negative takes the shorter way round.
  return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float LerpAngle(float a, float b, float t) {
  // From 350 to 10 at 0.5 this gives 360: it goes the short way, and the result is not wrapped.
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
  // Equal bounds would divide by zero. Reversed bounds work: 2.5 between 10 and 0 gives 0.75.
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float SmoothStep(float a, float b, float t) {
  t = Clamp01(t);
  return Lerp(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
  // Returning `to` within the last step prevents overshooting it.
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and a limit of 30, t is 1/3. An angle of 0 has already returned for any
  // limit from 0 up, so it is not divided by.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which is outside the range and becomes
  // 0; so does NaN.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float a, float b) {
  // The result lies above -180 and up to 180: from 10 to 350 the turn is 340, which becomes -20.
  const float turn = Repeat(b - a, 360);
  return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
  // Casting NaN or an out-of-range number to int is undefined, so both are dealt with before the
  // cast.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, kIntMin, kIntMax));
}

int RoundToInt(double value) {
  // Under the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
  return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
  return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
  return TruncateToInt(std::ceil(value));
}

int SaturateToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, kIntMin, kIntMax));
}

float Angle(const Vec3& a, const Vec3& b) {
  // Both terms scale with the two lengths, so the inputs need not be normalized, and atan2 stays
  // accurate at small angles where acos does not.
  const float sine = Length(glm::cross(a, b));
  const float cosine = glm::dot(a, b);
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * kRadToDeg;
}

float Angle(const Quat& a, const Quat& b) {
  const Quat turn = glm::conjugate(a) * b;
  // The quaternion holds half the angle, hence the 2. Taking |w| makes opposite signs equal and
  // keeps the result within 0 to 180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(const Vec3& angles) {
  // Applied to a vector, the turn about z comes first, then x, then y. ToEuler relies on this
  // order.
  return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
              std::atan2(axes[0].y, axes[1].y));
  // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
  if (level < 1e-4f) {
    angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
  }
  angles *= kRadToDeg;
  return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) {
    return kNoRotation;
  }
  const Vec3 x = Normalized(glm::cross(up, z));
  // Here `up` is zero or parallel to `forward` and leaves the roll undefined, so take the direct
  // turn.
  if (x == Vec3(0)) {
    return FromToRotation(kForward, z);
  }
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const Vec3 axis = Normalized(glm::cross(a, b));
  // Parallel directions have no cross product. If they are opposite, any perpendicular axis serves
  // for the half turn; if equal, the angle is 0 and the axis does not matter.
  return AngleAxis(Angle(a, b), axis == Vec3(0) ? AnyPerpendicular(a) : axis);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the rotated axes as columns means that a point is scaled first, then rotated, then
  // moved.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) {
    return ParseHexColor(text.substr(1));
  }
  for (const auto& [name, hex] : kNamedColors) {
    // Names must match exactly, including lower case.
    if (name == text) {
      return Rgb(hex);
    }
  }
  return std::nullopt;
}

}  // namespace kestrel
