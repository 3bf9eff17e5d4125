/*
 * Passes a change of aim on to the listeners, the HUD, the weapon's animator and the camera. The
 * weapon has to be set first, while the HUD and the camera may be missing.
 */
#include "game/inventory/aiming/aim_behavior.h"

#include "game/characters/camera/avatar_camera.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/animator/weapon_animator.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

NormalWeaponAimBehavior::NormalWeaponAimBehavior(std::shared_ptr<IHudController> hud)
    : _hud(std::move(hud)) {}

void NormalWeaponAimBehavior::SetAimState(bool aims) {
  // The new state is stored before the listeners run, and they hear only of real changes. The
  // steps below are repeated on every call.
  if (std::exchange(_aimState, aims) != aims) {
    OnChangeAimState(aims);
  }
  if (_hud) {
    _hud->SetElementState(EHudControllerElement::Crosshire, true);
  }
  _weapon->WeaponAnimatorController()->SetAimingState(aims);
  if (const auto camera = _camera.lock()) {
    camera->SetFovState(aims ? ECameraFovState::Aiming : ECameraFovState::Normal);
  }
}

}  // namespace ringfall::game
