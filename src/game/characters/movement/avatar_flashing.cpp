/*
 * Hides and shows a body in turns until a timer runs out; Play arms it and Update does the
 * toggling.
 */
#include "game/characters/movement/avatar_flashing.h"

namespace ringfall::game {

void AvatarFlashingAnimation::Play(float flashingTimer) {
  Stop();
  _flashingTimer = flashingTimer;
  _flashingCurrentState = true;
}

void AvatarFlashingAnimation::Stop() {
  // Without a running blink the meshes are left alone, since Update comes here each time while
  // idle.
  if (_flashingTimer > 0) {
    _avatarView.SetVisibleVesselState(_avatarView.AvatarVisible());
  }
  _flashingTimer = 0;
  _flashingCounterTime = 0;
}

void AvatarFlashingAnimation::Update(float deltaTime) {
  if (_flashingTimer <= deltaTime) {
    Stop();
    return;
  }
  _flashingTimer -= deltaTime;
  _flashingCounterTime += deltaTime;
  if (_flashingCounterTime > FlashTime) {
    // Keeps the remainder: steps of 0.04 s reach 0.12, toggle, and leave 0.02.
    _flashingCounterTime -= FlashTime;
    _flashingCurrentState = !_flashingCurrentState;
    _avatarView.SetVisibleVesselState(_flashingCurrentState);
  }
}

}  // namespace ringfall::game
