/*
 * Pitches the first-person view with the aim, eases its zoom and plays a short kick after a shot.
 * Aim messages write _rotation and the object together, even while the rig is off; the kick writes
 * the object alone, so _rotation stays free of it.
 */
#include "game/characters/camera/first_person_camera_view.h"

#include "kestrel/scene/time.h"
#include "kestrel/support/random.h"

namespace ringfall::game {
namespace {

// The bounds of a kick's pitch and yaw, in degrees.
const Vec2 kShotUpShiftMin{-4, -1};
const Vec2 kShotUpShiftMax{-1, 1};

}  // namespace

void FirstPersonCameraView::Wake() {
  AvatarCameraView::Wake();
  _rotation = Object().LocalRotation();
}

void FirstPersonCameraView::BinderInitialize(core::BinderRef<ECameraLogicUnit> binder) {
  using Self = FirstPersonCameraView;
  using Unit = ECameraLogicUnit;
  // The base sets _binder, which the lines below use.
  AvatarCameraView::BinderInitialize(binder);
  _binder->AddListenerVector2(Unit::SetAimDirection, this, &Self::SetAimDirection);
  _binder->AddListenerVector3(Unit::SetRotation, this, &Self::SetRotation);
  _binder->AddListenerVector2(Unit::SetFovParams, this, &Self::SetFovParams);
  _binder->AddListenerObject(Unit::SetLateUpdateState, this, &Self::SetLateUpdateState);
  _binder->AddListenerObject(Unit::ShotUp, this, &Self::ShotUp);
}

void FirstPersonCameraView::LateUpdate(float deltaTime) {
  if (_activeLateUpdate) {
    EaseFieldOfView(deltaTime);
  }
}

void FirstPersonCameraView::SetAimDirection(const Vec2& direction) {
  _rotation = _transformRotator->Rotate(direction.y);
  Object().SetLocalRotation(_rotation);
}

void FirstPersonCameraView::SetRotation(const Vec3& angles) {
  // Only the pitch is taken; yaw and roll in the angles are dropped.
  _rotation = Euler(angles.x, 0, 0);
  Object().SetLocalRotation(_rotation);
  // The turn above went past the rotator, so it is updated before the next aim step.
  _transformRotator->UpdateAngles();
}

void FirstPersonCameraView::SetFovParams(const Vec2& params) {
  _targetCameraFieldOfView = params.x;
  // The height jumps at once, while LateUpdate eases the field of view.
  Object().SetLocalPosition({0, params.y, 0});
}

void FirstPersonCameraView::SetLateUpdateState(bool state) {
  SetWorking(state);
  if (state) {
    // The other rig may have moved the shared object, so the eye goes back to the origin and the
    // stored aim.
    Object().SetLocalPose({}, _rotation);
  }
}

void FirstPersonCameraView::ShotUp() {
  const float pitch = Random::Current().Range(kShotUpShiftMin.x, kShotUpShiftMax.x);
  const float yaw = Random::Current().Range(kShotUpShiftMin.y, kShotUpShiftMax.y);
  // Two kicks running together would overwrite each other's angles.
  _kick.Stop();
  _kick = StartRoutine(Kick({pitch, yaw, 0}));
}

Routine FirstPersonCameraView::Kick(Vec3 shift) {
  const Vec3 start = Object().LocalEulerAngles();
  for (float elapsed = 0; elapsed < ShotUpDurationShift;) {
    elapsed += Time::Delta();
    // The clamp makes the last step land on the full shift, however long the frame was.
    Object().SetLocalEulerAngles(start + shift * Clamp01(elapsed / ShotUpDurationShift));
    co_await NextFrame();
  }
  for (float elapsed = 0; elapsed < ShotUpDurationRevers;) {
    elapsed += Time::Delta();
    const float left = Clamp01(1 - elapsed / ShotUpDurationRevers);
    // Squaring makes the return quick at first and gentle at the end: halfway through, 0.5 * 0.5
    // leaves a quarter of the kick.
    Object().SetLocalEulerAngles(start + shift * left * left);
    co_await NextFrame();
  }
}

}  // namespace ringfall::game
