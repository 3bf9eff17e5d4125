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

class AvatarCameraController final : public IAvatarCameraController, public Listener {
 public:
  void BinderInitialize(core::BinderRef<ECameraLogicUnit> binder) override;
  Vec3 GetCameraOffsets() override;
  void SetAimDirection(const Vec2& direction) override;
  void SetRotation(const Vec3& rotation) override;
  void SetCameraOffsets(const Vec3& offsets) override;
  void SetFovState(ECameraFovState fovState) override;
  void ShotUp() override;
  void SetCameraAngleClamp(const Vec2& cameraAirdropAngleClamp) override;
  void SetCameraNear(float cameraNear) override;
  void SetCameraFar(float cameraFar) override;
  void SetLateUpdateState(bool state) override;
  void SetCameraParent(SceneObject* cameraParent) override;
  // A lock holds the body only.
  void SetLockTarget(Handle<ILockTarget>) override {}

 private:
  core::BinderRef<ECameraLogicUnit> _binder;
  Vec3 _cameraOffsets{0};
};

}  // namespace ringfall::game
