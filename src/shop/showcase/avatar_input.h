#pragma once

#include "core/lbv/binder.h"
#include "shop/showcase/skin_model_data.h"

namespace kestrel {
class Animator;
}
namespace ringfall::game {
class ShotFlashHolder;
}

namespace ringfall::shop {

KESTREL_ENUM(ESkinAvatarInputLogicUnit, SetCurrentSkinModel, SetCurrentSkinWeaponCooldown,
             JumpFromView, ShotFromView);

// Lets the player's touches turn the shown model, and make it jump and fire.
class ISkinAvatarInputController : public core::ILogic<ESkinAvatarInputLogicUnit> {
 public:
  // The model must hold a weapon.
  virtual void SetCurrentSkinModelData(const SkinModelData& model) = 0;
};

class LobbyAvatarInputController final : public ISkinAvatarInputController, public Listener {
 public:
  static constexpr const char* ShotAnimationName = "Fire";

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void SetCurrentSkinModelData(const SkinModelData& model) override;

 private:
  void Jump();
  void Shoot();

  SkinModelData _currentSkinModelData;
  // Either may be empty.
  Handle<Animator> _currentWeaponAnimator;
  Handle<game::ShotFlashHolder> _currentWeaponShotFlashHolder;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::shop
