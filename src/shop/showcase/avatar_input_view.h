#pragma once

#include "core/lbv/view.h"
#include "core/ui/ui_utility.h"
#include "kestrel/ui/pointer.h"
#include "shop/showcase/avatar_input.h"

namespace ringfall::shop {

// The showcase's touch area. A drag turns the model and a tap makes it jump; a touch in a second
// area fires its weapon. Left alone, it turns aside, fires a burst and turns back.
class LobbyAvatarInputView final : public core::View<ESkinAvatarInputLogicUnit>,
                                   public IPressListener,
                                   public IDragListener {
 public:
  // Degrees for each pixel.
  static constexpr float DragRotationSpeed = 0.5f;
  // The share of the remaining turn that is made in a second.
  static constexpr float ReturningBackSpeed = 1.5f;
  static constexpr float IdleReturnBackSpeed = 5;
  // Degrees. The largest angle is never drawn.
  static constexpr float MinDeltaToStopRotation = 1.5f;
  static constexpr int IdleMoveMinAngle = -120;
  static constexpr int IdleMoveMaxAngle = 90;
  // Seconds.
  static constexpr float JumpDelay = 1;
  static constexpr float JumpHalfTime = 0.3f;
  static constexpr float IdleTimerValue = 5;
  // The jump's height, in metres.
  static constexpr float JumpUpperPositionCoefficient = 0.75f;
  // Those that follow the burst's first shot.
  static constexpr int IdleShotsCount = 5;

  void BinderInitialize(core::BinderRef<ESkinAvatarInputLogicUnit> binder) override;
  void SetDependencies(std::shared_ptr<core::IUiUtility> uiUtility) {
    _uiUtility = std::move(uiUtility);
  }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void Update(float deltaTime) override;

  // Where the two overlap, the first one wins.
  Handle<RectTransform> AreaForRotationAndJump;
  Handle<RectTransform> AreaForShot;

 private:
  // Seconds left; empty while it is stopped.
  using Timer = std::optional<float>;

  bool IsIn(const Handle<RectTransform>& area, const PointerEvent& event) const;
  void SetCurrentModel(Handle<SceneObject> model);
  void ResetStateValues();
  void ResetIdleState();
  void StartJump();
  void Shoot();
  // True while there is still some way to go.
  bool TurnTowards(const Quat& target, float share);
  bool IsBusy() const;

  void JumpState(float deltaTime);
  void ShotState(float deltaTime);
  void CheckIdleAnimationTimer(float deltaTime);
  void IdleMovingState(float deltaTime);
  void IdleShotState(float deltaTime);

  std::shared_ptr<core::IUiUtility> _uiUtility;
  Handle<SceneObject> _currentModelObject;
  float _currentModelWeaponCooldown = 0;

  bool _isReturningBack = false;
  bool _isDragging = false;
  bool _isJumping = false;
  bool _isShooting = false;
  bool _isIdleMoving = false;
  bool _isIdleReturningBack = false;

  // In the world.
  Vec3 _lowerPosition{0};
  // Seconds from the top of the jump.
  float _jumpTimer = 0;
  float _shotTimer = 0;
  Timer _jumpDelayTimer;
  Timer _shotDelayTimer;
  Timer _idleTimer;
  Timer _idleShotTimer;
  int _currentIdleShotsCount = 0;
  // Both are local; at rest the model has no local rotation.
  Quat _currentRotation = kNoRotation;
  Quat _targetIdleRotation = kNoRotation;
};

}  // namespace ringfall::shop
