#pragma once

#include "game/characters/animation/avatar_animation.h"

namespace kestrel {
class Animator;
class SceneObject;
struct IkGoals;
}  // namespace kestrel

namespace ringfall::game {

class AvatarTransformPoints;
class WeaponHandPoints;

// What every view that animates a character's figure does: it sets the animator's triggers and
// flags, and keeps the hands on the weapon.
class ArmedFigure {
 public:
  static constexpr int UpperLayerIndex = 1;

  ArmedFigure() = default;
  // Throws when the object has no animator or no attachment points.
  explicit ArmedFigure(SceneObject& figure);

  void PlayAnimation(EAnimationType type) const;
  void SetAnimationState(EAnimationType type, bool value) const;
  // Looks at the first-person pivot, then at the third-person one.
  void FindWeapon();
  bool HoldsWeapon() const;
  // Takes up or drops the armed stance, when a weapon has come or gone.
  void UpdateStance();
  void PinHands(IkGoals& goals) const;

 private:
  Handle<Animator> _animator;
  Handle<AvatarTransformPoints> _avatarTransformPoints;
  Handle<SceneObject> _leftHandTransform;
  Handle<SceneObject> _rightHandTransform;
  Handle<WeaponHandPoints> _weaponHandPoints;
  bool _isArmed = false;
};

}  // namespace ringfall::game
