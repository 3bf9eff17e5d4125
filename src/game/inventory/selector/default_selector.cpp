/*
 * Puts the fists in the owner's hand on request and places their model anew whenever the current
 * weapon or the camera changes. Initialize stores the owner and hooks both events to
 * UpdateDefaultWeaponState, which works out parent, hands and animation afresh from the current
 * state. Select needs Initialize first, as it reads the owner unchecked.
 */
#include "game/inventory/selector/default_selector.h"

#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/character.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/inventory/animator/weapon_animator.h"
#include "game/inventory/weapons/weapon.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

WeaponDefaultSelector::WeaponDefaultSelector(
    std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher)
    : _cameraControllerSwitcher(std::move(cameraSwitcher)) {}

void WeaponDefaultSelector::Initialize(Handle<ICharacter> owner) {
  _owner = std::move(owner);

  _owner->WeaponsContainer()->OnChangeCurrentWeapon.Add(
      this, &WeaponDefaultSelector::UpdateDefaultWeaponState);
  _cameraControllerSwitcher->OnChangeCamera.Add(this,
                                                &WeaponDefaultSelector::UpdateDefaultWeaponState);
}

void WeaponDefaultSelector::Select() {
  const auto container = _owner->WeaponsContainer();
  if (!container->DefaultWeapon()) {
    throw Error("Error. No default weapon for character {}", _owner->Nickname());
  }
  container->SetCurrentWeapon(container->DefaultWeapon());
  // Refreshes the model directly, so that its placement does not hinge on SetCurrentWeapon raising
  // the change event.
  UpdateDefaultWeaponState();
}

void WeaponDefaultSelector::Dispose() {
  _cameraControllerSwitcher->OnChangeCamera.RemoveAll(this);
  // The owner is empty until Initialize, so Dispose also works before it.
  if (_owner) {
    _owner->WeaponsContainer()->OnChangeCurrentWeapon.RemoveAll(this);
  }
}

// The model is nothing but its hands, so it may stay switched on.
void WeaponDefaultSelector::UpdateDefaultWeaponState() {
  const auto fists = _owner ? _owner->WeaponsContainer()->DefaultWeapon() : nullptr;
  if (!fists || !_owner->AvatarTransformPoints()) {
    return;
  }
  const bool isFirstPerson =
      _cameraControllerSwitcher->CurrentType() == ECameraControllerType::FirstPerson;
  // Fists that are not in hand keep their last parent.
  if (fists->Selected()) {
    fists->SetParent(_owner->AvatarTransformPoints()->Point(
        isFirstPerson ? ETransformPointKeys::FirstPersonWeaponPivot
                      : ETransformPointKeys::ThirdPersonWeaponPivot));
  }
  fists->SetVisible(true);
  // With the fists in hand, a switch from first to third person hides the hands but leaves the
  // animator running; taking up another weapon turns both off.
  fists->SetVisibleHands(isFirstPerson && fists->Selected());
  fists->WeaponAnimatorController()->SetActive(fists->Selected());
}

}  // namespace ringfall::game
