#pragma once

#include "core/lbv/binder.h"
#include "game/bots/lock_target/lock_target.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

KESTREL_ENUM(EAvatarLogicUnit, SetMoveAxisDirection, SetAimDirection, SetPosition,
             SetPositionFromView, SetRotation, SetVelocity, SetLookPoint, SetCollisionState,
             SetVisible, SetFlashing, SetMoveUpdateState, SetAudioSource, TryJump, Jumped,
             LookAtPosition);

// Moves, turns, shows and hides a player's body.
class IAvatarController : public core::ILogic<EAvatarLogicUnit>,
                          public IHaveLockTarget,
                          public virtual IDisposable {
 public:
  // Euler angles.
  virtual void SetRotation(const Vec3& rotation) = 0;
  virtual void SetCollisionState(bool collisionState) = 0;
  virtual void SetVisible(bool state) = 0;
  // In seconds; 0 ends the blinking.
  virtual void SetFlashing(float flashingTime) = 0;
  virtual void SetMoveUpdateState(bool state) = 0;
  // How far forward input is bent to the left, to match a camera over the shoulder.
  virtual void SetDirectionCalibrationValue(float value) = 0;
  virtual void SetWalkAudioState(bool state) = 0;
  // The callback runs only if the jump happens.
  virtual void Jump(Delegate<> onJumped) = 0;
  // Each axis is -1 to 1.
  virtual void InputMoveAxis(const Vec2& direction) = 0;
  // In degrees, for this frame.
  virtual void InputAimAxis(const Vec2& direction) = 0;
};

}  // namespace ringfall::game
