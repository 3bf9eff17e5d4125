#include "game/characters/animation/avatar_animation_view.h"

#include "game/characters/avatar/avatar_transform_points.h"
#include "game/inventory/animator/weapon_points.h"
#include "kestrel/animation/animator.h"
#include "kestrel/physics/body.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {
namespace {

// With less forward input than this, a character that goes sideways is strafing.
constexpr float kStrafeThreshold = 0.15f;

HandGoal Grip(const SceneObject& hand, const SceneObject& point) {
  return {.Position = point.Position(),
          .Rotation = LookRotation(point.Position() - hand.Position()),
          .RotationWeight = 1};
}

}  // namespace

void AvatarAnimationView::Wake() {
  _animator = Object().Require<Animator>();
  _avatarTransformPoints = Object().Require<AvatarTransformPoints>();
  _body = Object().Get<PhysicsBody>();
  _leftHandTransform = _animator->Bone("LeftHand");
  _rightHandTransform = _animator->Bone("RightHand");
  _animator->OnIk.Add(this, &AvatarAnimationView::SetIkGoals);
}

void AvatarAnimationView::BinderInitialize(core::BinderRef<EAvatarAnimationLogicUnit> binder) {
  using Self = AvatarAnimationView;
  using Unit = EAvatarAnimationLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(Unit::PlayAnimation, this, &Self::PlayAnimation);
  // A bot's direction is longer than a stick's, and would land among the wrong clips.
  _binder->AddListenerVector2(Unit::SetMoveDirection, this,
                              [this](Vec2 direction) { _direction = ClampLength(direction, 1); });
  _binder->AddListenerVector3(Unit::SetLookPoint, this, [this](Vec3 point) { _lookPoint = point; });
  _binder->AddListenerObject(Unit::SetAnimationState, this, &Self::SetAnimationState);
  _binder->AddListenerObject(Unit::OnWeaponChange, this, &Self::OnWeaponChange);
}

void AvatarAnimationView::Update(float deltaTime) {
  UpdateLegs(deltaTime);
  UpdateDescent();
  UpdateStance();
}

void AvatarAnimationView::PlayAnimation(EAnimationType type) {
  if (type == EAnimationType::Die) {
    _animator->SetLayerWeight(UpperLayerIndex, 0);
  }
  _animator->SetTrigger(EnumName(type));
}

void AvatarAnimationView::SetAnimationState(const std::pair<EAnimationType, bool>& state) {
  const auto [type, value] = state;
  if (type == EAnimationType::ArmedRifle) {
    _animator->SetLayerWeight(UpperLayerIndex, value ? 1 : 0);
  }
  _animator->SetBool(EnumName(type), value);
}

void AvatarAnimationView::OnWeaponChange() {
  using enum ETransformPointKeys;
  for (const auto pivot : {FirstPersonWeaponPivot, ThirdPersonWeaponPivot}) {
    _weaponHandPoints = _avatarTransformPoints->Point(pivot).GetInChildren<WeaponHandPoints>();
    if (_weaponHandPoints) {
      return;
    }
  }
}

void AvatarAnimationView::UpdateLegs(float deltaTime) {
  const Vec2 size = glm::abs(_direction);
  const bool isStrafing = size.y < kStrafeThreshold && size.x > size.y;
  const float speed = (isStrafing ? _direction.x : _direction.y) * kFullSpeed;
  _velocityValue = Lerp(_velocityValue, speed, deltaTime * VelocityLerpValue);
  _animator->SetFloat(DirectionName, _direction.x);
  _animator->SetFloat(VelocityName, _velocityValue);
}

void AvatarAnimationView::UpdateDescent() {
  if (_animator->GetBool(EnumName(EAnimationType::IsAirdrop))) {
    _animator->SetBool(kDescendingName, true);
  } else if (!_body || _body->IsGrounded()) {
    _animator->SetBool(kDescendingName, false);
  }
}

// The hands reach both grips only with the shoulders turned.
void AvatarAnimationView::UpdateStance() {
  if (_isArmed != HoldsWeapon()) {
    _isArmed = !_isArmed;
    SetAnimationState({EAnimationType::ArmedRifle, _isArmed});
  }
}

// A weapon's model is pooled: since it was found, it may have been put away or given to another.
bool AvatarAnimationView::HoldsWeapon() const {
  return _weaponHandPoints && _weaponHandPoints->IsRunning() &&
         _weaponHandPoints->Object().IsUnder(Object());
}

void AvatarAnimationView::SetIkGoals(IkGoals& goals) const {
  if (_lookPoint) {
    goals.Look = LookGoal{.Position = *_lookPoint};
  }
  if (HoldsWeapon()) {
    goals.Hand(EHand::Left) = Grip(*_leftHandTransform, *_weaponHandPoints->LeftHandPoint);
    goals.Hand(EHand::Right) = Grip(*_rightHandTransform, *_weaponHandPoints->RightHandPoint);
  }
}

}  // namespace ringfall::game
