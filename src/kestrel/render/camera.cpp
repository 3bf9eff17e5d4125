/*
 * Converts points between the world, the viewport and the screen, and builds the matrices for
 * drawing. Both ways rest on HalfSizeAt, so picking and drawing agree as long as Projection is
 * given the screen's aspect. Enabled cameras register in a shared list, from which FindMain picks.
 */
#include "kestrel/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "kestrel/render/renderer.h"
#include "kestrel/render/running.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {
namespace {

constexpr float kSmallestDepth = 1e-3f;

Vec2 ScreenSize() {
  return Renderer::Current().ScreenSize();
}

float ScreenAspect() {
  return ScreenSize().x / ScreenSize().y;
}

}  // namespace

Camera& Camera::Main() {
  return *Handle<Camera>(FindMain());
}

Camera* Camera::FindMain() {
  const auto& cameras = Running<Camera>::All();
  // Among equal orders the first in the list wins.
  return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::Order);
}

void Camera::SetFieldOfView(float degrees) {
  _fieldOfView = std::clamp(degrees, 1.f, 179.f);
}

void Camera::SetNearClip(float metres) {
  _nearClip = std::max(metres, kSmallestDepth);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 local = Object().ToLocalDirection(point - Object().Position());
  // Keeps the division below finite for points level with the eye. The returned z is still the
  // true depth.
  const float depth = std::abs(local.z) < kSmallestDepth ? kSmallestDepth : local.z;
  return {Vec2(local) / HalfSizeAt(depth, ScreenAspect()) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  return WorldToViewport(point) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
  const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z, ScreenAspect()), point.z);
  return Object().Position() + Object().ToWorldDirection(local);
}

Ray Camera::ViewportToRay(const Vec2& point) const {
  // How much the view widens per metre: zero without perspective, so that all such rays run
  // straight ahead.
  const Vec2 spread = HalfSizeAt(1, ScreenAspect()) - HalfSizeAt(0, ScreenAspect());
  const Vec3 direction = Normalized(Vec3((point * 2.f - 1.f) * spread, 1));
  return {ViewportToWorld({point, _nearClip}), Object().ToWorldDirection(direction)};
}

Ray Camera::ScreenToRay(const Vec2& point) const {
  return ViewportToRay(point / ScreenSize());
}

Mat4 Camera::WorldToView() const {
  // The conjugate of a unit quaternion is its inverse. The translation applies first, then the
  // rotation.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection(float aspect, float nearClip, float farClip) const {
  // Equal clip distances would divide by zero in the projection.
  farClip = std::max(farClip, nearClip + kSmallestDepth);
  const Vec2 half = HalfSizeAt(nearClip, aspect);
  return OrthographicSize ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

void Camera::OnEnable() {
  Running<Camera>::Add(this);
}

void Camera::OnDisable() {
  Running<Camera>::Remove(this);
}

Vec2 Camera::HalfSizeAt(float distance, float aspect) const {
  // An orthographic size replaces the whole perspective term, so distance no longer matters.
  return Vec2(aspect, 1) *
         OrthographicSize.value_or(distance * std::tan(_fieldOfView * kDegToRad / 2));
}

}  // namespace kestrel
