/*
 * Puts the controller's events on the death panel. Show and Hide set the group's alpha to 1 or 0
 * and leave the active state of its object alone.
 */
#include "game/hud/kill_camera/kill_camera_view.h"

namespace ringfall::game {

void KillCameraView::BinderInitialize(core::BinderRef<EKillCameraLogicUnit> binder) {
  using enum EKillCameraLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(Show, this, [this] { Group->SetAlpha(1); });
  _binder->AddListenerObject(Hide, this, [this] { Group->SetAlpha(0); });
  _binder->AddListenerObject(SetKillText, this,
                             [this](const std::string& text) { TextKillName->SetText(text); });
  _binder->AddListenerObject(SetWeaponIcon, this, [this](const std::shared_ptr<Texture>& icon) {
    // A kill without weapon data sends null, which keeps the previous sprite.
    if (icon) {
      WeaponIcon->SetSprite(icon);
    }
  });
}

}  // namespace ringfall::game
