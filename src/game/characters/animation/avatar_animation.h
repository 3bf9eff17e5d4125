#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "kestrel/support/enum.h"

namespace ringfall::game {

class ICharacterModel;

// Each name is also that of an animator parameter.
KESTREL_ENUM(EAnimationType, Idle, Die, Jump, ArmedRifle, IsAirdrop, FistAttack);

KESTREL_ENUM(EAvatarAnimationLogicUnit, PlayAnimation, SetMoveDirection, SetLookPoint,
             SetAnimationState, OnWeaponChange);

class IAvatarAnimationController : public core::ILogic<EAvatarAnimationLogicUnit>,
                                   public core::IUpdatable {
 public:
  // Puts the hands on whichever weapon is at the pivots now.
  virtual void OnWeaponChange() = 0;
  virtual void PlayAnimation(EAnimationType animationType) = 0;
  virtual void SetAnimationState(EAnimationType animationType, bool value) = 0;
  virtual void SetMoveDirectionUpdateState(bool state) = 0;
};

// Eases a living character's look point and move direction towards its model's.
class AvatarAnimationController final : public IAvatarAnimationController, public Listener {
 public:
  // Per second.
  static constexpr float LerpSpeed = 10;

  explicit AvatarAnimationController(std::shared_ptr<ICharacterModel> characterModel)
      : _characterModel(std::move(characterModel)) {}

  void BinderInitialize(core::BinderRef<EAvatarAnimationLogicUnit> binder) override {
    _binder = binder;
  }
  void OnWeaponChange() override;
  void PlayAnimation(EAnimationType animationType) override;
  void SetAnimationState(EAnimationType animationType, bool value) override;
  void SetMoveDirectionUpdateState(bool state) override { _updateMoveDirection = state; }
  void CustomUpdate(float deltaTime) override;

 private:
  std::shared_ptr<ICharacterModel> _characterModel;
  core::BinderRef<EAvatarAnimationLogicUnit> _binder;
  Vec2 _moveDirection{0};
  Vec3 _lookPoint{0};
  bool _updateMoveDirection = true;
};

}  // namespace ringfall::game
