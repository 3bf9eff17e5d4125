/*
 * Declares the view that owns the armed figure of a showcase model and applies the animation
 * events to it. The figure is empty until Wake.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/characters/animation/armed_figure.h"
#include "shop/showcase/avatar_animation.h"

namespace ringfall::shop {

// On a showcase model's own object.
class LobbyAvatarAnimationView final : public core::View<ESkinAvatarAnimationLogicUnit> {
 public:
  void Wake() override;
  void BinderInitialize(core::BinderRef<ESkinAvatarAnimationLogicUnit> binder) override;

 private:
  void TakeUpWeapon();
  void SetState(const std::pair<game::EAnimationType, bool>& state);

  game::ArmedFigure _figure;
};

}  // namespace ringfall::shop
