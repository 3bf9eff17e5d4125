/*
 * Turns the logic side's events into animator parameters, figure calls and IK goals. The binder's
 * listeners store the direction and the look point or pass the request straight to the armed
 * figure. Update then writes the leg and descent parameters every frame, and the animator's OnIk
 * event collects the look point and the hands. Wake has to run before Update, because it fetches
 * the animator that Update writes to.
 */
#include "game/characters/animation/avatar_animation_view.h"

#include "kestrel/animation/animator.h"
#include "kestrel/physics/body.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {
namespace {

// With less forward input than this, a character that goes sideways is strafing.
constexpr float kStrafeThreshold = 0.15f;

}  // namespace

void AvatarAnimationView::Wake() {
  _animator = Object().Require<Animator>();
  _figure = ArmedFigure(Object());
  // The body is optional: UpdateDescent takes a character without one as standing on the ground.
  _body = Object().Get<PhysicsBody>();
  _animator->OnIk.Add(this, &AvatarAnimationView::SetIkGoals);
}

void AvatarAnimationView::BinderInitialize(core::BinderRef<EAvatarAnimationLogicUnit> binder) {
  using Unit = EAvatarAnimationLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(Unit::PlayAnimation, this,
                             [this](EAnimationType type) { _figure.PlayAnimation(type); });
  // A bot's direction is longer than a stick's, and would land among the wrong clips.
  _binder->AddListenerVector2(Unit::SetMoveDirection, this,
                              [this](Vec2 direction) { _direction = ClampLength(direction, 1); });
  _binder->AddListenerVector3(Unit::SetLookPoint, this, [this](Vec3 point) { _lookPoint = point; });
  _binder->AddListenerObject(Unit::SetAnimationState, this,
                             [this](std::pair<EAnimationType, bool> state) {
                               _figure.SetAnimationState(state.first, state.second);
                             });
  _binder->AddListenerObject(Unit::OnWeaponChange, this, [this] { _figure.FindWeapon(); });
}

void AvatarAnimationView::Update(float deltaTime) {
  UpdateLegs(deltaTime);
  UpdateDescent();
  _figure.UpdateStance();
}

void AvatarAnimationView::UpdateLegs(float deltaTime) {
  const Vec2 size = glm::abs(_direction);
  // Input (0.8, 0.1) is a strafe and gives 0.8 * 3 = 2.4; (0.8, 0.5) is not, and gives 0.5 * 3 =
  // 1.5.
  const bool isStrafing = size.y < kStrafeThreshold && size.x > size.y;
  const float speed = (isStrafing ? _direction.x : _direction.y) * kFullSpeed;
  // At 60 frames a second each step covers 15 / 60 = a quarter of the remaining gap.
  _velocityValue = Lerp(_velocityValue, speed, deltaTime * VelocityLerpValue);
  _animator->SetFloat(DirectionName, _direction.x);
  _animator->SetFloat(VelocityName, _velocityValue);
}

void AvatarAnimationView::UpdateDescent() {
  // Once the airdrop flag is off but the body is still in the air, neither branch runs, so the
  // parameter stays true through the fall.
  if (_animator->GetBool(EnumName(EAnimationType::IsAirdrop))) {
    _animator->SetBool(kDescendingName, true);
  } else if (!_body || _body->IsGrounded()) {
    _animator->SetBool(kDescendingName, false);
  }
}

void AvatarAnimationView::SetIkGoals(IkGoals& goals) const {
  if (_lookPoint) {
    goals.Look = LookGoal{.Position = *_lookPoint};
  }
  _figure.PinHands(goals);
}

}  // namespace ringfall::game
