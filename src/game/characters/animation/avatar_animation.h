#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "kestrel/support/enum.h"

namespace ringfall::game {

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

}  // namespace ringfall::game
