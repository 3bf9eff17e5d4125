/*
 * Moves a gun between its resting and aiming poses, zooms its camera and adds sway, once a frame.
 * Start locks the pointer.
 */
#include "core/demos/aim_script.h"

#include "kestrel/audio/audio_source.h"
#include "kestrel/input/input.h"
#include "kestrel/render/camera.h"

namespace ringfall::core {

namespace {
constexpr float kSwayDegreesPerPixel = 0.1f;
}  // namespace

void AimScript::Start() {
  Input::Current().SetPointerLock(true);
}

void AimScript::Update(float deltaTime) {
  const bool isAiming = Input::Current().IsHeld(EKey::MouseRight);
  Zoom(isAiming, deltaTime);
  // The flag follows the button, so the sound plays once for each press and not on each frame of
  // it.
  if (isAiming && !_soundHasPlayed) {
    aimSound->Play();
  }
  _soundHasPlayed = isAiming;
  Sway(deltaTime);
}

void AimScript::Zoom(bool isAiming, float deltaTime) const {
  // At a speed of 15, a frame of 0.02 s covers 0.3 of the remaining way, so the motion slows as it
  // nears its goal.
  Object().SetLocalPosition(Lerp(Object().LocalPosition(),
                                 isAiming ? zoomPosition : defaultPosition, deltaTime * moveSpeed));
  gunCamera->SetFieldOfView(
      Lerp(gunCamera->FieldOfView(), isAiming ? zoomFov : defaultFov, deltaTime * fovSpeed));
}

void AimScript::Sway(float deltaTime) const {
  const Vec2 mouse = Input::Current().PointerDelta() * kSwayDegreesPerPixel;
  // The goal is measured from zero rotation, so the gun drifts back when the mouse rests. A delta
  // of 10 to the side aims for 1 degree.
  Object().SetLocalRotation(
      Slerp(Object().LocalRotation(), Euler(-mouse.y, mouse.x, 0), deltaTime * aimSpeed));
}

}  // namespace ringfall::core
