/*
 * Turns hub events into actions of a player on foot: moving, looking, jumping, shooting, and
 * changing weapons and cameras. BuildLocalPlayerInput clears the hub, stores the player and the
 * first-person rig, and then subscribes; the handlers for body and weapon rely on these, so they
 * may not run before a build. Axis messages drive Move and Look, buttons start single actions, and
 * the auto-run flag links the two by replacing the stick in Move.
 */
#include "game/hud/input/on_foot_input_builder.h"

#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/camera/avatar_camera.h"
#include "game/characters/model/character_model.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/animator/weapon_animator.h"
#include "game/inventory/inventory.h"
#include "game/inventory/magazine/magazine.h"
#include "game/inventory/selector/default_selector.h"
#include "game/inventory/weapons/weapon.h"
#include "game/modes/builders/weapon_selector_builder.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"
#include "services/network/connection/connector.h"

namespace ringfall::game {

using enum EInputEvents;
using Self = OnFootInputBuilder;

OnFootInputBuilder::OnFootInputBuilder(
    std::shared_ptr<IInputController> inputController,
    std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher,
    std::shared_ptr<IWeaponDefaultSelector> weaponDefaultSelector,
    std::shared_ptr<IWeaponSelectorBuilder> weaponSelectorBuilder,
    std::shared_ptr<services::INetworkConnector> networkConnector)
    : _inputController(std::move(inputController)),
      _cameraSwitcher(std::move(cameraSwitcher)),
      _weaponDefaultSelector(std::move(weaponDefaultSelector)),
      _weaponSelectorBuilder(std::move(weaponSelectorBuilder)),
      _networkConnector(std::move(networkConnector)) {}

void OnFootInputBuilder::BuildLocalPlayerInput(const std::shared_ptr<IPlayer>& player) {
  // This drops the lock listener as well, which SubscribeMovement adds again.
  _inputController->UnSubscribeAll();
  _player = player;
  // The rig is fetched by type, whichever view is on. The cast gives null if that controller is no
  // IAvatarCameraController, and Look and StopIfLocked need it.
  _pitchingRig = std::dynamic_pointer_cast<IAvatarCameraController>(
      _cameraSwitcher->Get(ECameraControllerType::FirstPerson));
  // Death ends the auto-run, so that the player does not run on by itself afterwards.
  player->OnDie.AddOnce({this, [this] { _isInAutoRun = false; }});
  player->OnDispose.AddOnce({_inputController, &IInputController::UnSubscribeAll});
  SubscribeMovement();
  SubscribeWeapons();
  On(DisconnectButton, [this] { _networkConnector->Disconnect(); });
  SubscribeSceneButtons();
}

void OnFootInputBuilder::Dispose() {
  if (_player) {
    _player->OnDie.RemoveAll(this);
  }
}

void OnFootInputBuilder::SubscribeMovement() {
  _inputController->SubscribeAxis(MoveAxis, {this, &Self::Move});
  _inputController->SubscribeAxis(AimAxis, {this, &Self::Look});
  _inputController->SubscribeChangeLockState({this, &Self::StopIfLocked});
  On(JumpButton, &Self::Jump);
  On(SwitchCameraButton, &Self::SwitchCamera);
  // Only the flag changes here; Move acts on it when the next stick message comes.
  On(MoveAreaDoubleTapStart, [this] { _isInAutoRun = true; });
  On(MoveAreaDoubleTapFinish, [this] { _isInAutoRun = false; });
}

void OnFootInputBuilder::SubscribeWeapons() {
  On(ShotButton, &Self::Shoot);
  On(AimButton, &Self::ToggleAim);
  On(ReloadButton, &Self::Reload);
  On(RemoveWeaponsButton, [this] { _player->Inventory()->Weapons()->RemoveAll(); });
  // Slots count from 0, so Weapon1Slot selects index 0. The default weapon has a selector of its
  // own.
  On(Weapon1Slot, [this] { SelectSlot(0); });
  On(Weapon2Slot, [this] { SelectSlot(1); });
  On(WeaponDefaultSlot, [this] { _weaponDefaultSelector->Select(); });
}

// The stick gives only the direction: any deflection is full speed.
void OnFootInputBuilder::Move(Vec2 stick) {
  if (!HasBody()) {
    return;
  }
  // A stick at (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). In auto-run the stick is ignored
  // and (0, 1) is used.
  const Vec2 direction = Normalized(_isInAutoRun ? MoveDirectionForAutoRun : stick);
  Avatars().AvatarController()->InputMoveAxis(direction);
  _player->Model()->SetMoveDirection(direction);
}

void OnFootInputBuilder::Look(Vec2 degrees) {
  using enum ETransformPointKeys;
  if (!HasBody()) {
    return;
  }
  Avatars().AvatarController()->InputAimAxis(degrees);
  // The rig is turned first, because the lines below copy the main camera's rotation to the
  // weapon's rotation point.
  _pitchingRig->SetAimDirection(degrees);

  const AvatarTransformPoints& points = *_player->AvatarTransformPoints();
  const bool isFirstPerson = _cameraSwitcher->CurrentType() == ECameraControllerType::FirstPerson;
  points.Point(isFirstPerson ? FirstPersonWeaponRotatePoint : ThirdPersonWeaponRotatePoint)
      .SetRotation(Camera::Main().Object().Rotation());
  points.Point(CameraParent).SetPosition(points.Point(FirstPersonWeaponRotatePoint).Position());
}

// A locked hub passes on no stick or aim, not even zeros, so the last movement has to be stopped
// here. The auto-run flag stays, and the run goes on with the first stick message after unlocking.
void OnFootInputBuilder::StopIfLocked(bool isLocked) {
  if (isLocked) {
    Avatars().AvatarController()->InputMoveAxis({});
    _pitchingRig->SetAimDirection({});
    _player->Model()->SetMoveDirection({});
  }
}

void OnFootInputBuilder::Jump() {
  // The animation is handed over as a callback, so the avatar controller decides if and when it
  // plays.
  Avatars().AvatarController()->Jump({this, &Self::AnimateJump});
}

void OnFootInputBuilder::AnimateJump() {
  Avatars().AvatarAnimationController()->PlayAnimation(EAnimationType::Jump);
  if (const auto weapon = Weapon()) {
    weapon->WeaponAnimatorController()->Jump();
  }
}

void OnFootInputBuilder::SwitchCamera() {
  using enum ECameraControllerType;
  _cameraSwitcher->SetCameraController(_cameraSwitcher->CurrentType() == FirstPerson ? ThirdPerson
                                                                                     : FirstPerson);
  // Aiming does not carry over from one view to the other.
  if (const auto weapon = Weapon()) {
    weapon->AimBehavior()->StopAim();
  }
}

void OnFootInputBuilder::Shoot() {
  const auto weapon = Weapon();
  // The shot message comes in each frame while a shot button is pressed, so GetShootAvailable is
  // what holds back the shots in between.
  if (weapon && !_player->IsInvulnerability() && weapon->GetShootAvailable()) {
    weapon->ShotToCameraDirection();
  }
}

void OnFootInputBuilder::ToggleAim() {
  if (const auto weapon = Weapon()) {
    const auto aim = weapon->AimBehavior();
    // AimButton reports clicks and not releases, so each click flips the state.
    aim->AimState() ? aim->StopAim() : aim->StartAim();
  }
}

void OnFootInputBuilder::Reload() {
  // A weapon can lack a magazine, and then the button does nothing.
  if (const auto weapon = Weapon(); weapon && weapon->WeaponMagazine()) {
    weapon->WeaponMagazine()->Reload();
  }
}

void OnFootInputBuilder::SelectSlot(int index) {
  if (const auto selector = _weaponSelectorBuilder->CurrentWeaponSelector()) {
    selector->SelectWeapon(index);
  }
}

IAvatarsContainer& OnFootInputBuilder::Avatars() const {
  return *_player->AvatarsContainer();
}

bool OnFootInputBuilder::HasBody() const {
  return static_cast<bool>(_player->AvatarTransformPoints());
}

std::shared_ptr<IWeapon> OnFootInputBuilder::Weapon() const {
  return _player->WeaponsContainer()->CurrentWeapon();
}

}  // namespace ringfall::game
