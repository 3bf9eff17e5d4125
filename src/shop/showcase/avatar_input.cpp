/*
 * Turns jump and shot input into effects on the showcase model shown now. SetCurrentSkinModelData
 * chooses the model and tells the view of it, and later input goes to that model's animation
 * controller or weapon.
 */
#include "shop/showcase/avatar_input.h"

#include "game/inventory/animator/shot_flash.h"
#include "kestrel/animation/animator.h"
#include "kestrel/scene/scene_object.h"
#include "shop/showcase/avatar_animation.h"

namespace ringfall::shop {

using enum ESkinAvatarInputLogicUnit;

void LobbyAvatarInputController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(JumpFromView, this, &LobbyAvatarInputController::Jump);
  _binder->AddListenerObject(ShotFromView, this, &LobbyAvatarInputController::Shoot);
}

void LobbyAvatarInputController::SetCurrentSkinModelData(const SkinModelData& model) {
  _currentSkinModelData = model;
  // WeaponObject must be set, as it is dereferenced here. The parts are looked up once per model,
  // so that a shot need not search for them.
  _currentWeaponAnimator = model.WeaponObject->GetInChildren<Animator>();
  _currentWeaponShotFlashHolder = model.WeaponObject->GetInChildren<game::ShotFlashHolder>();
  _binder->InvokeEvent(SetCurrentSkinModel, model.ModelObject);
  _binder->InvokeEvent(SetCurrentSkinWeaponCooldown, model.WeaponCooldown);
}

void LobbyAvatarInputController::Jump() {
  // Before a model is set, or for one without a controller, a jump does nothing.
  if (_currentSkinModelData.AnimationController) {
    _currentSkinModelData.AnimationController->PlayAnimation(game::EAnimationType::Jump);
  }
}

// The weapon's animation and its flash are independent: a weapon that lacks one still shows the
// other.
void LobbyAvatarInputController::Shoot() {
  if (_currentWeaponAnimator) {
    _currentWeaponAnimator->Play(ShotAnimationName);
  }
  if (_currentWeaponShotFlashHolder) {
    _currentWeaponShotFlashHolder->ShotFlashStart();
  }
}

}  // namespace ringfall::shop
