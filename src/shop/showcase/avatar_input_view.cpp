/*
 * Turns touches into rotation, jumps and shots of the shown model, and plays a short show when
 * nobody touches it. The pointer handlers mostly set flags and timers, and Update moves every
 * motion on by one frame. The binder brings in the model and its weapon's cooldown, and carries
 * jumps and shots out as JumpFromView and ShotFromView. Until a model has been set, Update does
 * nothing and no touch counts. The turns share _currentRotation, so whoever starts one must first
 * make sure that it matches the model.
 */
#include "shop/showcase/avatar_input_view.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/support/random.h"

namespace ringfall::shop {
namespace {

using enum ESkinAvatarInputLogicUnit;

// True when a running timer ends now, which stops it.
bool CountDown(std::optional<float>& timer, float deltaTime) {
  // The time is taken off inside the condition, and reaching exactly 0 counts as the end. With 0.1
  // s left and frames of 0.04 s, the third call returns true; the 0.02 s of overshoot is dropped.
  if (!timer || (*timer -= deltaTime) > 0) {
    return false;
  }
  timer.reset();
  return true;
}

}  // namespace

void LobbyAvatarInputView::BinderInitialize(core::BinderRef<ESkinAvatarInputLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(SetCurrentSkinModel, this, &LobbyAvatarInputView::SetCurrentModel);
  // A new cooldown does not touch timers that are already running; the next shot or delay picks it
  // up.
  _binder->AddListenerObject(SetCurrentSkinWeaponCooldown, this,
                             [this](float seconds) { _currentModelWeaponCooldown = seconds; });
}

void LobbyAvatarInputView::OnPointerDown(const PointerEvent& event) {
  if (IsIn(AreaForRotationAndJump, event) || !IsIn(AreaForShot, event) || _isDragging) {
    return;
  }
  ResetIdleState();
  _isReturningBack = true;
  _isShooting = true;
  // While the delay from the last release runs, the press fires nothing itself, and ShotState goes
  // on with what is left in _shotTimer. With a cooldown of 0.6 s, a release 0.1 s after the shot
  // leaves 0.5 s there, so a quick second press fires 0.5 s later. Tapping fast therefore cannot
  // beat the cooldown.
  if (!_shotDelayTimer) {
    Shoot();
  }
}

void LobbyAvatarInputView::OnPointerUp(const PointerEvent& event) {
  ResetIdleState();
  // Done for a release anywhere, so a finger that slid off the shot area still ends the firing.
  _isShooting = false;
  _isReturningBack = true;
  // A delay that is still running is kept, not started afresh, so repeated taps do not push the
  // next shot further away.
  _shotDelayTimer = _shotDelayTimer.value_or(_currentModelWeaponCooldown);
  // The release of a drag is no tap. This relies on the release arriving before OnDragEnd clears
  // _isDragging.
  if (!_isDragging && !_isJumping && !_jumpDelayTimer && IsIn(AreaForRotationAndJump, event)) {
    StartJump();
  }
}

void LobbyAvatarInputView::OnDragBegin(const PointerEvent& event) {
  if (IsIn(AreaForRotationAndJump, event)) {
    ResetIdleState();
    _isReturningBack = false;
    _isDragging = true;
  }
}

void LobbyAvatarInputView::OnDrag(const PointerEvent& event) {
  if (_isDragging) {
    // A drag of 10 pixels to the right turns the model by -5 degrees. The model is not checked
    // here, as _isDragging is set only when IsIn has found one.
    _currentModelObject->Rotate({0, -event.Delta.x * DragRotationSpeed, 0});
  }
}

void LobbyAvatarInputView::OnDragEnd(const PointerEvent& /*event*/) {
  _isReturningBack = true;
  _isDragging = false;
  if (_currentModelObject) {
    // OnDrag turns the model without updating _currentRotation, so it is read back here; otherwise
    // the way home would start from the angle before the drag.
    _currentRotation = _currentModelObject->LocalRotation();
  }
}

void LobbyAvatarInputView::Update(float deltaTime) {
  if (!_currentModelObject) {
    return;
  }
  // TurnTowards runs only while the flag is set, and its false result on arrival clears the flag.
  // The same pattern drives the idle return below.
  _isReturningBack = _isReturningBack && TurnTowards(kNoRotation, deltaTime * ReturningBackSpeed);
  JumpState(deltaTime);
  CountDown(_jumpDelayTimer, deltaTime);
  ShotState(deltaTime);
  CountDown(_shotDelayTimer, deltaTime);
  CheckIdleAnimationTimer(deltaTime);
  IdleMovingState(deltaTime);
  IdleShotState(deltaTime);
  _isIdleReturningBack =
      _isIdleReturningBack && TurnTowards(kNoRotation, deltaTime * IdleReturnBackSpeed);
}

// Without a model to drive, no touch is in any area.
bool LobbyAvatarInputView::IsIn(const Handle<RectTransform>& area,
                                const PointerEvent& event) const {
  return _currentModelObject && _uiUtility &&
         _uiUtility->GetScreenCoordinates(*area).Contains(event.Position);
}

void LobbyAvatarInputView::SetCurrentModel(Handle<SceneObject> model) {
  // Left in mid-air, it would stand there when it is next shown.
  if (_isJumping) {
    _currentModelObject->SetPosition(_lowerPosition);
  }
  _currentModelObject = std::move(model);
  _currentRotation = kNoRotation;
  _currentModelObject->SetLocalRotation(kNoRotation);
  // Read after the old model was put down: if the same model is set again in mid-jump, its height
  // in the air must not become its new ground.
  _lowerPosition = _currentModelObject->Position();
  // The jump and shot delays are not cleared by this, so they carry over to the new model.
  ResetStateValues();
}

void LobbyAvatarInputView::ResetStateValues() {
  ResetIdleState();
  _isReturningBack = false;
  _isDragging = false;
  _isJumping = false;
  _isShooting = false;
}

void LobbyAvatarInputView::ResetIdleState() {
  _isIdleMoving = false;
  _isIdleReturningBack = false;
  // Once emptied, CheckIdleAnimationTimer fills it with the full five seconds on the next frame,
  // so a touch restarts the wait.
  _idleTimer.reset();
  _idleShotTimer.reset();
}

void LobbyAvatarInputView::StartJump() {
  _binder->InvokeEvent(JumpFromView);
  // Counted from take-off: the jump lasts 0.6 s of this second, which leaves 0.4 s on the ground
  // before another can start.
  _jumpDelayTimer = JumpDelay;
  _jumpTimer = -JumpHalfTime;
  _isJumping = true;
}

void LobbyAvatarInputView::Shoot() {
  _binder->InvokeEvent(ShotFromView);
  _shotTimer = _currentModelWeaponCooldown;
}

bool LobbyAvatarInputView::TurnTowards(const Quat& target, float share) {
  _currentRotation = Lerp(_currentRotation, target, share);
  _currentModelObject->SetLocalRotation(_currentRotation);
  // Each step covers a share of what is left, so the target is only approached, and being within
  // 1.5 degrees has to count as arrival.
  return Angle(_currentRotation, target) >= MinDeltaToStopRotation;
}

bool LobbyAvatarInputView::IsBusy() const {
  return _isReturningBack || _isDragging || _isJumping || _isShooting || _isIdleMoving ||
         _idleShotTimer || _isIdleReturningBack;
}

void LobbyAvatarInputView::JumpState(float deltaTime) {
  if (!_isJumping) {
    return;
  }
  _jumpTimer += deltaTime;
  const float fromTop = _jumpTimer / JumpHalfTime;
  const Vec3 upperPosition = _lowerPosition + kUp * JumpUpperPositionCoefficient;
  // The square runs from 1 through 0 at the top and back to 1, which gives an arc. At -0.15 s,
  // fromTop is -0.5 and its square 0.25, so the model is 0.75 * 0.75 = 0.5625 m up.
  _currentModelObject->SetPosition(Lerp(upperPosition, _lowerPosition, fromTop * fromTop));
  _isJumping = _jumpTimer < JumpHalfTime;
}

void LobbyAvatarInputView::ShotState(float deltaTime) {
  if (_isShooting && (_shotTimer -= deltaTime) <= 0) {
    Shoot();
  }
}

void LobbyAvatarInputView::CheckIdleAnimationTimer(float deltaTime) {
  if (!_idleTimer) {
    _idleTimer = IdleTimerValue;
  } else if (!IsBusy() && CountDown(_idleTimer, deltaTime)) {
    const int turn = Random::Current().Range(IdleMoveMinAngle, IdleMoveMaxAngle);
    _currentRotation = _currentModelObject->LocalRotation();
    // The turn is added to the present angle. One below 1.5 degrees counts as finished at its
    // first step, so the burst then starts in this same Update.
    _targetIdleRotation = Euler(_currentModelObject->LocalEulerAngles() + Vec3(0, turn, 0));
    _isIdleMoving = true;
  }
}

void LobbyAvatarInputView::IdleMovingState(float deltaTime) {
  if (_isIdleMoving && !TurnTowards(_targetIdleRotation, deltaTime * IdleReturnBackSpeed)) {
    _isIdleMoving = false;
    _currentIdleShotsCount = IdleShotsCount;
    // The first shot goes out right here and five more follow a cooldown apart, so a burst has
    // six.
    _idleShotTimer = _currentModelWeaponCooldown;
    _binder->InvokeEvent(ShotFromView);
  }
}

void LobbyAvatarInputView::IdleShotState(float deltaTime) {
  if (!CountDown(_idleShotTimer, deltaTime)) {
    return;
  }
  _binder->InvokeEvent(ShotFromView);
  if (--_currentIdleShotsCount > 0) {
    _idleShotTimer = _currentModelWeaponCooldown;
  } else {
    _isIdleReturningBack = true;
  }
}

}  // namespace ringfall::shop
