#pragma once

#include "core/lbv/binder.h"
#include "game/bots/lock_target/lock_target.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/math.h"

namespace kestrel {
class AudioSource;
}

namespace ringfall::core {
class IAudioController;
}

namespace ringfall::game {

class ICharacterModel;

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

class AvatarController final : public IAvatarController, public Listener {
 public:
  // The impulse of a jump.
  static constexpr float JumpForce = 4.5f;
  // Above this squared speed, footsteps are heard.
  static constexpr float MinMoveSpeedForRun = 0.2f;
  static constexpr const char* JumpSoundPath = "Jump";
  static constexpr const char* RunSoundPath = "Run";

  AvatarController(std::shared_ptr<ICharacterModel> characterModel,
                   std::shared_ptr<core::IAudioController> audioController, bool isLocal);

  void BinderInitialize(core::BinderRef<EAvatarLogicUnit> binder) override;
  void SetRotation(const Vec3& rotation) override;
  void SetCollisionState(bool collisionState) override;
  void SetVisible(bool state) override;
  void SetFlashing(float flashingTime) override;
  void SetMoveUpdateState(bool state) override;
  void SetDirectionCalibrationValue(float value) override { _directionCalibration = value; }
  void SetWalkAudioState(bool state) override;
  void Jump(Delegate<> onJumped) override;
  void InputMoveAxis(const Vec2& direction) override;
  void InputAimAxis(const Vec2& direction) override;
  void SetLockTarget(Handle<ILockTarget> lockTarget) override { _lockTarget = lockTarget; }
  void Dispose() override;

 private:
  void SetPosition(const Vec3& position);
  void SetPositionFromView(const Vec3& position);
  void SetVelocityFromView(const Vec3& velocity);
  void Jumped(bool hasJumped);
  void SetAudioRun(bool state);
  void InitAudioSource();

  bool _isLocal;
  std::shared_ptr<ICharacterModel> _characterModel;
  std::shared_ptr<core::IAudioController> _audioController;
  core::BinderRef<EAvatarLogicUnit> _binder;
  // The view answers a jump before the request returns, so only one is ever waiting.
  Delegate<> _onJumped;
  Handle<AudioSource> _audioSourceJump;
  Handle<AudioSource> _audioSourceRun;
  // The sources are asked for once, on first need, whether or not the pools have any.
  bool _mayFetchAudio = true;
  bool _audioState = false;
  bool _walkAudioState = true;
  float _directionCalibration = 0;
  Handle<ILockTarget> _lockTarget;
};

}  // namespace ringfall::game
