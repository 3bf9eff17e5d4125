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

class AirplaneCameraController final : public IAirplaneCameraController {
 public:
  void SetAimDirection(const Vec2& direction) override {
    _binder->InvokeEvent(LogicUnit::SetAimDirection, direction);
  }
  void SetRotation(const Vec3& rotation) override {
    _binder->InvokeEvent(LogicUnit::SetRotation, rotation);
  }
  void SetCameraNear(float cameraNear) override {
    _binder->InvokeEvent(LogicUnit::SetCameraNear, cameraNear);
  }
  void SetCameraFar(float cameraFar) override {
    _binder->InvokeEvent(LogicUnit::SetCameraFar, cameraFar);
  }
  void SetLateUpdateState(bool state) override {
    _binder->InvokeEvent(LogicUnit::SetLateUpdateState, state);
  }
  void SetCameraParent(SceneObject* cameraParent) override {
    _binder->InvokeEvent(LogicUnit::SetCameraParent, cameraParent);
  }
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }

 private:
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
