#pragma once

#include "core/lbv/binder.h"
#include "game/hud/cameras/camera_controller.h"

namespace ringfall::game {

KESTREL_ENUM(EAirplaneCameraLogicUnit, SetCameraParent, SetAimDirection, SetRotation,
             SetLateUpdateState, SetCameraNear, SetCameraFar);

// The rig that looks at the airplane while the local player is aboard.
class IAirplaneCameraController : public ICameraController,
                                  public core::ILogic<EAirplaneCameraLogicUnit> {
 public:
  // In degrees, for this frame.
  virtual void SetAimDirection(const Vec2& direction) = 0;
  // Euler angles in the world.
  virtual void SetRotation(const Vec3& rotation) = 0;
};

}  // namespace ringfall::game
