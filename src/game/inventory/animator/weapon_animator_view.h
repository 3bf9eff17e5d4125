#pragma once

#include "core/lbv/view.h"
#include "game/inventory/animator/weapon_animator.h"

namespace kestrel {
class Animator;
}

namespace ringfall::game {

// Part of every weapon model's template, and so bound anew for each weapon that uses the model.
class WeaponAnimatorView final : public core::View<EWeaponAnimatorLogicUnit> {
 public:
  // What the animator's graph must have: a state, a flag and three triggers.
  static constexpr char kDrawState[] = "Draw";
  static constexpr char kAimingFlag[] = "isAiming";
  static constexpr char kShootTrigger[] = "Shoot";
  static constexpr char kReloadTrigger[] = "Reload";
  static constexpr char kJumpTrigger[] = "Jump";

  void BinderInitialize(core::BinderRef<EWeaponAnimatorLogicUnit> binder) override;

  Handle<Animator> WeaponAnimator;

 private:
  void SetWhileRunning(std::string_view parameter, bool value);
  void Reload();
  void ResetTriggers();
};

}  // namespace ringfall::game
