/*
 * Carries out the animation events on the model's armed figure. Wake builds the figure from the
 * view's own object, so it has to run before an event arrives.
 */
#include "shop/showcase/avatar_animation_view.h"

#include "kestrel/animation/animator.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::shop {

using enum ESkinAvatarAnimationLogicUnit;
using game::EAnimationType;

void LobbyAvatarAnimationView::Wake() {
  _figure = game::ArmedFigure(Object());
  // The hands are pinned in the animator's IK callback, so the object must have an Animator.
  Object().Require<Animator>().OnIk.Add(this, [this](IkGoals& goals) { _figure.PinHands(goals); });
}

void LobbyAvatarAnimationView::BinderInitialize(
    core::BinderRef<ESkinAvatarAnimationLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(OnWeaponChange, this, &LobbyAvatarAnimationView::TakeUpWeapon);
  _binder->AddListenerObject(SetAnimationState, this, &LobbyAvatarAnimationView::SetState);
  _binder->AddListenerObject(PlayAnimation, this,
                             [this](EAnimationType type) { _figure.PlayAnimation(type); });
}

void LobbyAvatarAnimationView::TakeUpWeapon() {
  // The weapon is looked up first, so that the stance is updated for the one now held.
  _figure.FindWeapon();
  _figure.UpdateStance();
}

void LobbyAvatarAnimationView::SetState(const std::pair<EAnimationType, bool>& state) {
  _figure.SetAnimationState(state.first, state.second);
}

}  // namespace ringfall::shop
