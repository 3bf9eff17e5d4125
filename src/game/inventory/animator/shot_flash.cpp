/*
 * Shows a muzzle flash for a moment after each shot. ShotFlashStart arms a countdown, Update runs
 * it down, and OnDisable ends it.
 */
#include "game/inventory/animator/shot_flash.h"

#include "kestrel/render/particle_system.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void ShotFlashHolder::ShotFlashStart() {
  // A weapon behind its scope is hidden, and must not flash when it comes back.
  if (!IsRunning()) {
    return;
  }
  ShotFlashSetState(true);
  // A shot during a flash starts the full time again.
  _secondsLeft = ShotFlashTimerValue;
  Flash->SetLocalEulerAngles(ChangeAngleByAxisZ(Flash->LocalEulerAngles()));
  for (const auto& particles : Particles) {
    particles->Play();
  }
}

void ShotFlashHolder::ShotFlashSetState(bool state) {
  Flash->SetActive(state);
}

Vec3 ShotFlashHolder::ChangeAngleByAxisZ(const Vec3& current) {
  // Gives 35 to 55 degrees. The old roll is replaced, not added to, so it does not drift.
  const float roll = BaseAngleAxisZ + _random.Range(-RangeRotationAngle, RangeRotationAngle);
  return {current.x, current.y, roll};
}

void ShotFlashHolder::Update(float deltaTime) {
  if (_secondsLeft && (*_secondsLeft -= deltaTime) <= 0) {
    OnDisable();
  }
}

void ShotFlashHolder::OnDisable() {
  _secondsLeft.reset();
  ShotFlashSetState(false);
}

}  // namespace ringfall::game
