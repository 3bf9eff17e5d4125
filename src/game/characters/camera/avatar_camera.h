#pragma once

#include "core/lbv/binder.h"
#include "game/bots/lock_target/lock_target.h"
#include "game/hud/cameras/camera_controller.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

KESTREL_ENUM(ECameraFovState, Normal, Aiming, Sniper);

KESTREL_ENUM(ECameraLogicUnit, SetAimDirection, SetRotation, SetCameraParent, SetLateUpdateState,
             SetFovParams, SetCameraOffsets, ShotUp, GetCameraOffsetsFromView, SetCameraNear,
             SetCameraAngleClamp, SetCameraFar);

// The local player's first-person or third-person camera rig.
class IAvatarCameraController : public ICameraController,
                                public core::ILogic<ECameraLogicUnit>,
                                public IHaveLockTarget {
 public:
  virtual Vec3 GetCameraOffsets() = 0;
  // In degrees, for this frame; the rig takes the pitch, y.
  virtual void SetAimDirection(const Vec2& direction) = 0;
  virtual void SetRotation(const Vec3& rotation) = 0;
  virtual void SetCameraOffsets(const Vec3& offsets) = 0;
  virtual void SetFovState(ECameraFovState fovState) = 0;
  // The kick of a scoped shot.
  virtual void ShotUp() = 0;
  // The lowest and the highest pitch.
  virtual void SetCameraAngleClamp(const Vec2& cameraAirdropAngleClamp) = 0;
};

}  // namespace ringfall::game
