/*
 * Drives a figure's animator and ties its hands to the weapon it carries. FindWeapon must run
 * after a weapon changes, since the stance and the hands both work from the grip points it stored.
 * HoldsWeapon tests those points anew on each call, so UpdateStance and PinHands let go of a
 * weapon that has left the figure.
 */
#include "game/characters/animation/armed_figure.h"

#include "game/characters/avatar/avatar_transform_points.h"
#include "game/inventory/animator/weapon_points.h"
#include "kestrel/animation/animator.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {
namespace {

// The hand is turned to face along the line from where it is now to the grip.
HandGoal Grip(const SceneObject& hand, const SceneObject& point) {
  return {.Position = point.Position(),
          .Rotation = LookRotation(point.Position() - hand.Position()),
          .RotationWeight = 1};
}

}  // namespace

ArmedFigure::ArmedFigure(SceneObject& figure)
    : _animator(figure.Require<Animator>()),
      _avatarTransformPoints(figure.Require<AvatarTransformPoints>()),
      _leftHandTransform(_animator->Bone("LeftHand")),
      _rightHandTransform(_animator->Bone("RightHand")) {}

void ArmedFigure::PlayAnimation(EAnimationType type) const {
  if (type == EAnimationType::Die) {
    // At weight 0 the upper layer no longer covers the death animation with the armed pose.
    _animator->SetLayerWeight(UpperLayerIndex, 0);
  }
  _animator->SetTrigger(EnumName(type));
}

void ArmedFigure::SetAnimationState(EAnimationType type, bool value) const {
  if (type == EAnimationType::ArmedRifle) {
    _animator->SetLayerWeight(UpperLayerIndex, value ? 1 : 0);
  }
  _animator->SetBool(EnumName(type), value);
}

void ArmedFigure::FindWeapon() {
  using enum ETransformPointKeys;
  for (const auto pivot : {FirstPersonWeaponPivot, ThirdPersonWeaponPivot}) {
    // Overwritten even when nothing is found, so with both pivots empty the old weapon is
    // forgotten.
    _weaponHandPoints = _avatarTransformPoints->Point(pivot).GetInChildren<WeaponHandPoints>();
    if (_weaponHandPoints) {
      return;
    }
  }
}

// A weapon's model is pooled: since it was found, it may have been put away or given to another.
bool ArmedFigure::HoldsWeapon() const {
  return _weaponHandPoints && _weaponHandPoints->IsRunning() &&
         _weaponHandPoints->Object().IsUnder(_animator->Object());
}

// The hands reach both grips only with the shoulders turned.
void ArmedFigure::UpdateStance() {
  // The animator is touched only when the answer differs from the stance last set.
  if (_isArmed != HoldsWeapon()) {
    _isArmed = !_isArmed;
    SetAnimationState(EAnimationType::ArmedRifle, _isArmed);
  }
}

void ArmedFigure::PinHands(IkGoals& goals) const {
  if (HoldsWeapon()) {
    goals.Hand(EHand::Left) = Grip(*_leftHandTransform, *_weaponHandPoints->LeftHandPoint);
    goals.Hand(EHand::Right) = Grip(*_rightHandTransform, *_weaponHandPoints->RightHandPoint);
  }
}

}  // namespace ringfall::game
