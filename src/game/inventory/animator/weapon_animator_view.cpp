/*
 * Turns the logic side's events into parameters of the model's animator. Binding drops the
 * previous weapon's binder, listens to the new one and starts the draw from a clean pose.
 */
#include "game/inventory/animator/weapon_animator_view.h"

#include "kestrel/animation/animator.h"

namespace ringfall::game {

void WeaponAnimatorView::BinderInitialize(core::BinderRef<EWeaponAnimatorLogicUnit> binder) {
  using Unit = EWeaponAnimatorLogicUnit;
  // Without this, the weapon that used the model before could still move it.
  if (_binder) {
    _binder->Dispose();
  }
  _binder = binder;
  binder->AddListenerObject(Unit::Shot, this, [this] { SetWhileRunning(kShootTrigger, true); });
  binder->AddListenerObject(Unit::Jump, this, [this] { SetWhileRunning(kJumpTrigger, true); });
  binder->AddListenerObject(Unit::Reload, this, &WeaponAnimatorView::Reload);
  binder->AddListenerObject(Unit::SetAiming, this,
                            [this](bool aims) { SetWhileRunning(kAimingFlag, aims); });
  binder->AddListenerObject(Unit::ResetTriggers, this, &WeaponAnimatorView::ResetTriggers);
  binder->AddListenerObject(Unit::Rebind, this, [this] { WeaponAnimator->Rebind(); });
  binder->AddListenerObject(Unit::SetActive, this,
                            [this](bool isOn) { WeaponAnimator->SetEnabled(isOn); });
  // The model's last user may have been aiming.
  WeaponAnimator->Rebind();
  WeaponAnimator->Play(kDrawState);
}

// A value sent while the animator is not running is dropped, not kept for later, so a caller has
// to show the model first.
void WeaponAnimatorView::SetWhileRunning(std::string_view parameter, bool value) {
  if (WeaponAnimator->IsRunning()) {
    WeaponAnimator->SetBool(parameter, value);
  }
}

void WeaponAnimatorView::Reload() {
  // A shot still waiting to play would otherwise compete with the reload.
  SetWhileRunning(kShootTrigger, false);
  SetWhileRunning(kReloadTrigger, true);
}

void WeaponAnimatorView::ResetTriggers() {
  // The aiming flag is left out: it is a lasting state, not a request for one motion.
  for (const char* trigger : {kShootTrigger, kJumpTrigger, kReloadTrigger}) {
    WeaponAnimator->ResetTrigger(trigger);
  }
}

}  // namespace ringfall::game
