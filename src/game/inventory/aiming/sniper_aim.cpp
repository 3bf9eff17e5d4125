/*
 * Switches a sniper rifle between the hip and the scope, and undoes on the way down what it
 * changed on the way up. StartAim saves the camera type and the sensitivity before it replaces
 * them, and StopAim takes those saved values out again, so a second StopAim restores neither
 * twice. SetWeapon has to come first, since the other steps work through the weapon and its
 * magazine. The magazine's reload events drive OnReload, which lowers the scope and may raise it
 * again.
 */
#include "game/inventory/aiming/sniper_aim.h"

#include "game/characters/character.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/animator/weapon_animator.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

SniperWeaponAimBehavior::SniperWeaponAimBehavior(
    std::shared_ptr<IInputController> input, std::shared_ptr<IHudController> hud,
    std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher)
    : _input(std::move(input)), _hud(std::move(hud)), _cameraSwitcher(std::move(cameraSwitcher)) {}

void SniperWeaponAimBehavior::SetWeapon(Handle<IWeapon> weapon) {
  _weapon = std::move(weapon);
  // A death in the middle of a reload cancels the return to the scope.
  _weapon->Owner()->OnDie.Add(this, [this] { _returnsToAim = false; });
  _weapon->WeaponMagazine()->OnReload.Add(this, &SniperWeaponAimBehavior::OnReload);
}

void SniperWeaponAimBehavior::StartAim() {
  if (_aimState || _weapon->WeaponMagazine()->IsReloading()) {
    return;
  }
  _aimState = true;
  if (_cameraSwitcher) {
    _cameraBeforeAim = _cameraSwitcher->CurrentType();
    _cameraSwitcher->SetCameraController(ECameraControllerType::FirstPerson);
  }
  // The animator ignores a hidden model, so the aiming flag is set before the model is hidden;
  // StopAim shows the model before it clears the flag.
  _weapon->WeaponAnimatorController()->SetAimingState(true);
  _weapon->SetVisible(false);
  SetFov(ECameraFovState::Sniper);
  if (_input) {
    _normalSensitivity = _input->Sensetive();
    // A sensitivity of 2 becomes 0.32 here. The saved 2 is put back later, rather than dividing,
    // so no rounding builds up.
    _input->SetSensetive(*_normalSensitivity * SensetiveRation);
  }
  ShowScope(true);
  OnChangeAimState(true);
}

void SniperWeaponAimBehavior::StopAim() {
  _aimState = false;
  _weapon->SetVisible(true);
  if (const auto camera = std::exchange(_cameraBeforeAim, std::nullopt)) {
    _cameraSwitcher->SetCameraController(*camera);
  }
  _weapon->WeaponAnimatorController()->SetAimingState(false);
  SetFov(ECameraFovState::Normal);
  if (const auto sensitivity = std::exchange(_normalSensitivity, std::nullopt)) {
    _input->SetSensetive(*sensitivity);
  }
  ShowScope(false);
  OnChangeAimState(false);
}

void SniperWeaponAimBehavior::Dispose() {
  if (!_weapon) {
    return;
  }
  _weapon->WeaponMagazine()->OnReload.RemoveAll(this);
  if (const auto owner = _weapon->Owner()) {
    owner->OnDie.RemoveAll(this);
  }
}

void SniperWeaponAimBehavior::OnReload(EReloadState state) {
  if (state == EReloadState::Start && _aimState) {
    _returnsToAim = true;
    StopAim();
  } else if (state == EReloadState::Done && !_aimState && std::exchange(_returnsToAim, false) &&
             _weapon->Selected()) {
    StartAim();
  }
}

void SniperWeaponAimBehavior::SetFov(ECameraFovState state) {
  if (const auto camera = _camera.lock()) {
    camera->SetFovState(state);
  }
}

void SniperWeaponAimBehavior::ShowScope(bool isUp) {
  if (!_hud) {
    return;
  }
  using enum EHudControllerElement;
  for (const auto element :
       {InventoryButton, PlayersTableButton, SwitchCameraButton, WeaponSelector}) {
    _hud->SetElementState(element, !isUp);
  }
  // A sniper rifle has no crosshair from the hip either.
  _hud->SetElementState(Crosshire, false);
  _hud->SetElementState(SniperScope, isUp);
  // The button comes back only with loot in reach; while the scope is up the loot is not even
  // looked for.
  _hud->SetElementState(ActionButton, !isUp && IsLootInReach());
}

bool SniperWeaponAimBehavior::IsLootInReach() const {
  const auto hitting = _weapon->Owner()->AvatarHittingController();
  return hitting && hitting->DropItemsInAreaCount() > 0;
}

}  // namespace ringfall::game
