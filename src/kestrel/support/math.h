#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "kestrel/support/type_name.h"

// Space: +x right, +y up, +z forward, in metres. Angles are in degrees: positive yaw turns
// clockwise seen from above, positive pitch looks down. Vectors start at zero and rotations at
// identity.
namespace kestrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
// sRGB with straight alpha, each 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

struct Ray {
  Vec3 Origin;
  Vec3 Direction;

  Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

// Not-a-number gives 0.
inline float Clamp01(float value) {
  return value > 0 ? std::min(value, 1.f) : 0.f;
}

// Every interpolation clamps its factor to 0..1.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
template <glm::length_t N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
  return a + (b - a) * Clamp01(t);
}
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
float LerpAngle(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float SmoothStep(float a, float b, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Wraps a value into 0..length.
float Repeat(float value, float length);
// The shortest turn from a to b, -180 to 180.
float DeltaAngle(float a, float b);

// These saturate at the limits of int, and give 0 for not-a-number. Halves round to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturateToInt(std::int64_t value);

template <glm::length_t N>
float Length(const glm::vec<N, float>& v) {
  return glm::length(v);
}
template <glm::length_t N>
float SquaredLength(const glm::vec<N, float>& v) {
  return glm::dot(v, v);
}
template <glm::length_t N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return glm::length(b - a);
}
// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& v, float maxLength) {
  return glm::length(v) > maxLength ? Normalized(v) * maxLength : v;
}
template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& v) {
  return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}
// Closer than 1e-5.
template <glm::length_t N>
bool NearlyEqual(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return SquaredLength(b - a) < 1e-10f;
}
// The vector without its height.
inline Vec3 Flat(const Vec3& v) {
  return {v.x, 0, v.z};
}

// 0 to 180; 0 when either vector is zero.
float Angle(const Vec3& a, const Vec3& b);
float Angle(const Quat& a, const Quat& b);
// -180 to 180; about kUp, clockwise from above is positive.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

// Angles are (pitch, yaw, roll), applied roll, then pitch, then yaw.
Quat Euler(const Vec3& angles);
inline Quat Euler(float pitch, float yaw, float roll) {
  return Euler({pitch, yaw, roll});
}
// Each angle is 0 to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// A zero direction gives no rotation.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

// From 0xRRGGBB.
inline Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {Vec3(hex >> 16 & 255, hex >> 8 & 255, hex & 255) / 255.f, alpha};
}
inline Color WithAlpha(const Color& color, float alpha) {
  return {Vec3(color), alpha};
}
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name such as "red".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace kestrel
