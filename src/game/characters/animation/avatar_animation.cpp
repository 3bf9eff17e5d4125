/*
 * Passes animation requests on to the bound view, and on each update sends it an eased look point
 * and move direction.
 */
#include "game/characters/animation/avatar_animation.h"

#include "game/characters/model/character_model.h"

namespace ringfall::game {

using Unit = EAvatarAnimationLogicUnit;

void AvatarAnimationController::OnWeaponChange() {
  _binder->InvokeEvent(Unit::OnWeaponChange);
}

void AvatarAnimationController::PlayAnimation(EAnimationType animationType) {
  _binder->InvokeEvent(Unit::PlayAnimation, animationType);
}

void AvatarAnimationController::SetAnimationState(EAnimationType animationType, bool value) {
  _binder->InvokeEvent(Unit::SetAnimationState, std::pair(animationType, value));
}

void AvatarAnimationController::CustomUpdate(float deltaTime) {
  // After death the eased values stay as they were, and no more are sent.
  if (!_characterModel->IsLive()) {
    return;
  }
  // The part of the remaining gap closed in this frame: 0.02 s gives 0.2, a fifth of it.
  const float share = deltaTime * LerpSpeed;
  _lookPoint = Lerp(_lookPoint, _characterModel->LookPoint(), share);
  _binder->InvokeEvent(Unit::SetLookPoint, _lookPoint);
  if (_updateMoveDirection) {
    _moveDirection = Lerp(_moveDirection, _characterModel->MoveDirection(), share);
    _binder->InvokeEvent(Unit::SetMoveDirection, _moveDirection);
  }
}

}  // namespace ringfall::game
