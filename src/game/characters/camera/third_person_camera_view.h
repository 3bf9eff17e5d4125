#pragma once

#include "game/characters/camera/avatar_camera_view.h"

namespace ringfall::game {

// Orbits behind the avatar, and comes in front of whatever would hide it.
class ThirdPersonCameraView final : public AvatarCameraView {
 public:
  // The share of the way from the pivot to the camera in which nothing counts as an obstacle.
  static constexpr float IgnoredRayCameraMagnitude = 0.15f;
  // Metres. How far an obstructed camera is pushed aside, at most, to see past the avatar.
  static inline const Vec3 OffsetCollisionCamera{0.5f, 0.5f, 0};

  void BinderInitialize(core::BinderRef<ECameraLogicUnit> binder) override;
  void Wake() override;
  void LateUpdate(float deltaTime) override;

 private:
  void SetAimDirection(const Vec2& direction);
  void SetRotation(const Vec3& angles);
  void SetCameraAngleClamp(const Vec2& limits);
  void SetLateUpdateState(bool state);
  void Orbit();
  // True when the camera had to be moved.
  bool CheckCollisionCamera();
  void EaseOffsets(float deltaTime);

  LayerMask _obstacleLayers = kAllLayers;
  // Right, up, and the radius of the orbit.
  Vec3 _targetCameraOffsets{0};
  Vec3 _currentCameraOffsets{0};
};

}  // namespace ringfall::game
