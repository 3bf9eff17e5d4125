#pragma once

#include "game/characters/camera/avatar_camera_view.h"

namespace ringfall::game {

// Looks out of the avatar's eyes.
class FirstPersonCameraView final : public AvatarCameraView {
 public:
  // Seconds in which a shot kicks the view up, and in which it settles again.
  static constexpr float ShotUpDurationShift = 0.04f;
  static constexpr float ShotUpDurationRevers = 0.25f;

  void BinderInitialize(core::BinderRef<ECameraLogicUnit> binder) override;
  void Wake() override;
  void LateUpdate(float deltaTime) override;

 private:
  void SetAimDirection(const Vec2& direction);
  void SetRotation(const Vec3& angles);
  void SetFovParams(const Vec2& params);
  void SetLateUpdateState(bool state);
  void ShotUp();
  Routine Kick(Vec3 shift);

  // Where the aim points; a kick overrides it for a moment.
  Quat _rotation = kNoRotation;
  RoutineHandle _kick;
};

}  // namespace ringfall::game
