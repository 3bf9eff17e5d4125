/*
 * Places a character's weapons to suit the camera's view. Both classes walk the list, hold the
 * selected weapon at a hand pivot, stow the others on the body and then decide what is visible.
 * First person shows the selected weapon alone, while third person also shows at most one stowed
 * weapon at the side and one on the back. Which places are taken is remembered only within a call,
 * so the character's weapons must be passed together.
 */
#include "game/inventory/placement/camera_update_states.h"

#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/character.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/animator/weapon_animator.h"
#include "game/inventory/weapons/weapon.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

namespace {
using enum ETransformPointKeys;

void Hold(IWeapon& weapon, ETransformPointKeys point, const Vec2& viewportValues) {
  // The weapon must have an owner, whose avatar supplies the point.
  weapon.SetParent(weapon.Owner()->AvatarTransformPoints()->Point(point));
  weapon.WeaponAnimatorController()->SetActive(true);
  weapon.SetViewportShotValues(viewportValues);
}

void Stow(IWeapon& weapon, ETransformPointKeys point) {
  weapon.SetParent(weapon.Owner()->AvatarTransformPoints()->Point(point));
  weapon.WeaponAnimatorController()->Rebind();
  weapon.WeaponAnimatorController()->SetActive(false);
}

// Picking something up lays the weapons out anew, which must not put the rifle before its scope.
bool IsScoped(const IWeapon& weapon) {
  // Other types stay visible while aiming; their aim behavior is not even asked.
  return weapon.WeaponType() == EWeaponType::Sniper && weapon.AimBehavior()->AimState();
}
}  // namespace

void WeaponFirstPersonCameraUpdateStates::UpdateWeaponsStates(
    const std::vector<std::shared_ptr<IWeapon>>& weapons) const {
  for (const auto& weapon : weapons) {
    if (weapon->Selected()) {
      Hold(*weapon, FirstPersonWeaponPivot, _viewportValues);
    } else {
      // Pistols go to the back as well, which does not show because every stowed weapon is hidden
      // below.
      Stow(*weapon, ThirdPersonBackWeaponPoint);
    }
    weapon->SetVisibleHands(weapon->Selected());
    weapon->SetVisible(weapon->Selected() && !IsScoped(*weapon));
  }
}

void WeaponThirdPersonCameraUpdateStates::UpdateWeaponsStates(
    const std::vector<std::shared_ptr<IWeapon>>& weapons) const {
  bool isHipTaken = false;
  bool isBackTaken = false;
  for (const auto& weapon : weapons) {
    bool isShown = true;
    if (weapon->Selected()) {
      Hold(*weapon, ThirdPersonWeaponPivot, _viewportValues);
    } else {
      const bool isPistol = weapon->WeaponType() == EWeaponType::Pistol;
      Stow(*weapon, isPistol ? ThirdPersonSideWeaponPoint : ThirdPersonBackWeaponPoint);
      // The exchange marks the place as taken and tells whether it was so before, so the first
      // weapon in the list wins. Of two stowed large weapons and a pistol, the first large one and
      // the pistol are shown.
      isShown = !std::exchange(isPistol ? isHipTaken : isBackTaken, true);
    }
    // Needed after a change of view, since the first-person class leaves the selected weapon's
    // hands visible.
    weapon->SetVisibleHands(false);
    weapon->SetVisible(isShown);
  }
}

}  // namespace ringfall::game
