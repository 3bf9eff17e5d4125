/*
 * Passes animation requests for a showcase model on to its view as binder events. The controller
 * holds no animation state, so a request has effect only through a listener, and the binder must
 * be set before the first one.
 */
#pragma once

#include "game/characters/animation/avatar_animation.h"

namespace ringfall::shop {

KESTREL_ENUM(ESkinAvatarAnimationLogicUnit, OnWeaponChange, SetAnimationState, PlayAnimation);

// Animates one model of the showcase.
class ISkinAvatarAnimationController : public core::ILogic<ESkinAvatarAnimationLogicUnit> {
 public:
  // Puts the hands on whichever weapon the model holds now.
  virtual void OnWeaponChange() = 0;
  virtual void PlayAnimation(game::EAnimationType type) = 0;
  virtual void SetAnimationState(game::EAnimationType type, bool value) = 0;
};

class LobbyAvatarAnimationController final : public ISkinAvatarAnimationController {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  void OnWeaponChange() override { _binder->InvokeEvent(LogicUnit::OnWeaponChange); }
  void PlayAnimation(game::EAnimationType type) override {
    _binder->InvokeEvent(LogicUnit::PlayAnimation, type);
  }
  void SetAnimationState(game::EAnimationType type, bool value) override {
    // Type and value travel as one pair, and the listener has to take them in that same form.
    _binder->InvokeEvent(LogicUnit::SetAnimationState, std::pair(type, value));
  }

 private:
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::shop
