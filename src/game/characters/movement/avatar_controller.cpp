/*
 * Stands between the character model and the view of its body, which it reaches through a binder.
 * Commands go to the view as events, and the view reports position, velocity, rotation and look
 * point back. For a local character the reported position and velocity are stored in the model,
 * while for a copy only the view position is. The controller also runs the jump and footstep
 * sounds. BinderInitialize must come before any command that raises an event.
 */
#include "game/characters/movement/avatar_controller.h"

#include "core/audio/audio_controller.h"
#include "game/characters/model/character_model.h"
#include "kestrel/audio/audio_source.h"

namespace ringfall::game {

using Unit = EAvatarLogicUnit;

AvatarController::AvatarController(std::shared_ptr<ICharacterModel> characterModel,
                                   std::shared_ptr<core::IAudioController> audioController,
                                   bool isLocal)
    : _isLocal(isLocal),
      _characterModel(std::move(characterModel)),
      _audioController(std::move(audioController)) {
  _characterModel->OnChangePosition.Add(this, &AvatarController::SetPosition);
}

void AvatarController::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  _binder->AddListenerObject(Unit::Jumped, this, &AvatarController::Jumped);
  _binder->AddListenerVector3(Unit::SetLookPoint, _characterModel, &ICharacterModel::SetLookPoint);
  _binder->AddListenerVector3(Unit::SetPositionFromView, this,
                              &AvatarController::SetPositionFromView);
  _binder->AddListenerVector3(Unit::SetRotation, _characterModel, &ICharacterModel::SetRotation);
  _binder->AddListenerVector3(Unit::SetVelocity, this, &AvatarController::SetVelocityFromView);
}

void AvatarController::SetRotation(const Vec3& rotation) {
  _characterModel->SetRotation(rotation);
  _binder->InvokeEvent(Unit::SetRotation, rotation);
}

void AvatarController::SetCollisionState(bool collisionState) {
  _binder->InvokeEvent(Unit::SetCollisionState, collisionState);
}

void AvatarController::SetVisible(bool state) {
  _characterModel->SetVisible(state);
  _binder->InvokeEvent(Unit::SetVisible, state);
}

void AvatarController::SetFlashing(float flashingTime) {
  _binder->InvokeEvent(Unit::SetFlashing, flashingTime);
}

void AvatarController::SetMoveUpdateState(bool state) {
  _binder->InvokeEvent(Unit::SetMoveUpdateState, state);
}

void AvatarController::SetWalkAudioState(bool state) {
  _walkAudioState = state;
  if (!state) {
    SetAudioRun(false);
  }
}

void AvatarController::Jump(Delegate<> onJumped) {
  // Stored before the event, because the answer reaches Jumped while InvokeEvent is still running.
  _onJumped = std::move(onJumped);
  _binder->InvokeEvent(Unit::TryJump, JumpForce);
}

void AvatarController::InputMoveAxis(const Vec2& direction) {
  const float speed = _characterModel->MoveSpeed() * _characterModel->MoveSpeedFactor();
  // With a calibration of 0.1, forward input (0, 1) becomes (-0.1, 1), and at speed 5 (-0.5, 5).
  // Pure sideways input is not bent.
  const Vec2 calibrated(direction.x - direction.y * _directionCalibration, direction.y);
  _binder->InvokeEvent(Unit::SetMoveAxisDirection, calibrated * speed);
}

void AvatarController::InputAimAxis(const Vec2& direction) {
  if (!_lockTarget) {
    _binder->InvokeEvent(Unit::SetAimDirection, direction);
  }
}

void AvatarController::Dispose() {
  // Keeps a late jump or velocity report from taking new sources that nobody would return.
  _mayFetchAudio = false;
  if (_audioSourceJump) {
    _audioController->AudioController2D()->ReturnAudioSource(std::exchange(_audioSourceJump, {}));
  }
  if (_audioSourceRun) {
    _audioController->AudioController3D()->ReturnAudioSource(std::exchange(_audioSourceRun, {}));
  }
  _onJumped = nullptr;
  _characterModel->OnChangePosition.Remove(this, &AvatarController::SetPosition);
}

void AvatarController::SetPosition(const Vec3& position) {
  _binder->InvokeEvent(Unit::SetPosition, position);
}

void AvatarController::SetPositionFromView(const Vec3& position) {
  if (_isLocal) {
    // The position came from the view, so false keeps it from being sent back there.
    _characterModel->SetPosition(position, false);
  }
  _characterModel->SetViewPosition(position);
}

void AvatarController::SetVelocityFromView(const Vec3& velocity) {
  if (_isLocal) {
    _characterModel->SetVelocity(velocity);
  }
  if (_walkAudioState) {
    // A copy is judged by its model's move direction, not by the motion of its body. A speed of
    // 0.4 gives 0.16 and stays silent; 0.5 gives 0.25 and is heard.
    const float squaredSpeed =
        _isLocal ? SquaredLength(velocity) : SquaredLength(_characterModel->MoveDirection());
    SetAudioRun(squaredSpeed > MinMoveSpeedForRun);
  }
}

void AvatarController::Jumped(bool hasJumped) {
  // Emptied before the call, so the callback can ask for another jump, and a refused jump leaves
  // nothing waiting.
  const Delegate<> onJumped = std::exchange(_onJumped, {});
  if (!hasJumped) {
    return;
  }
  onJumped();
  InitAudioSource();
  if (_isLocal && _audioSourceJump) {
    _audioSourceJump->Play();
  }
}

void AvatarController::SetAudioRun(bool state) {
  // Velocity reports keep coming, so only a change may start or stop the loop.
  if (std::exchange(_audioState, state) == state) {
    return;
  }
  InitAudioSource();
  if (_audioSourceRun) {
    state ? _audioSourceRun->Play() : _audioSourceRun->Stop();
  }
}

void AvatarController::InitAudioSource() {
  if (!std::exchange(_mayFetchAudio, false)) {
    return;
  }
  // The 2D pool never grows, and nobody hears a copy jump.
  if (_isLocal) {
    _audioSourceJump = _audioController->AudioController2D()->GetAudioSource(JumpSoundPath, 1);
  }
  _audioSourceRun = _audioController->AudioController3D()->GetAudioSource(RunSoundPath);
  if (_audioSourceRun) {
    _audioSourceRun->SetLoop(true);
    // The view attaches the source to the body, so the steps move with it; this happens before
    // SetAudioRun starts the sound.
    _binder->InvokeEvent(Unit::SetAudioSource, _audioSourceRun);
  }
}

}  // namespace ringfall::game
