/*
 * Creates the avatar rigs, registers them with the switcher, and answers each switch by bringing
 * the player's body, weapons, aiming and crosshair into line with the chosen rig. Initialize must
 * come before BuildGameCameraSwitcher, which subscribes to the player's events. A switch travels
 * from the switcher's event through OnChangeCamera to SwitchToAvatar or SwitchToAirplane, and both
 * record the rig in use so that ReleaseCamera can detach it when the player is disposed. Weapon
 * changes between switches go through PlaceWeapons.
 */
#include "game/hud/cameras/camera_switcher_builder.h"

#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/camera/avatar_camera.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_views_factory.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/inventory.h"
#include "game/inventory/placement/camera_update_states.h"
#include "game/inventory/weapons/weapon.h"
#include "game/modes/airplane/airplane.h"
#include "kestrel/render/camera.h"

namespace ringfall::game {

using enum ECameraControllerType;
using Self = CameraControllerSwitcherBuilder;

CameraControllerSwitcherBuilder::CameraControllerSwitcherBuilder(
    std::shared_ptr<ICameraControllerSwitcher> cameraControllerSwitcher,
    std::shared_ptr<IHudController> hudController,
    std::shared_ptr<IPlayerViewsFactory> playerViewsFactory)
    : _cameraControllerSwitcher(std::move(cameraControllerSwitcher)),
      _hudController(std::move(hudController)),
      _playerViewsFactory(std::move(playerViewsFactory)) {
  // Subscribed at construction, so even the first switch after the rigs are added is handled here.
  _cameraControllerSwitcher->OnChangeCamera.Add(this, &Self::OnChangeCamera);
}

void CameraControllerSwitcherBuilder::Initialize(Handle<IPlayer> player,
                                                 ECameraControllerType cameraTypeAfterRespawn) {
  _player = std::move(player);
  _cameraTypeAfterRespawn = cameraTypeAfterRespawn;
  _player->OnDispose.Add(this, &Self::ReleaseCamera);
}

std::shared_ptr<ICameraControllerSwitcher> CameraControllerSwitcherBuilder::BuildGameCameraSwitcher(
    SceneObject& playerView) {
  const auto& points = playerView.Require<AvatarTransformPoints>();
  SceneObject& camera = Camera::Main().Object();
  _firstPersonController =
      _playerViewsFactory->CreateAvatarFirstPersonCameraController(points, camera);
  // Add throws for a type that is already registered, so a second build on the same switcher stops
  // here unless the switcher was disposed in between.
  _cameraControllerSwitcher->Add(FirstPerson, _firstPersonController);
  _thirdPersonController =
      _playerViewsFactory->CreateAvatarThirdPersonCameraController(points, camera);
  _cameraControllerSwitcher->Add(ThirdPerson, _thirdPersonController);
  FollowPlayer();
  return _cameraControllerSwitcher;
}

std::shared_ptr<ICameraControllerSwitcher>
CameraControllerSwitcherBuilder::BuildAirplaneCameraSwitcher(
    std::shared_ptr<IAirplaneController> airplaneController) {
  // Kept because SwitchToAirplane reads the rig and its mount from it at each switch, which is why
  // the airplane must be built before the first switch to that type.
  _airplaneController = std::move(airplaneController);
  _cameraControllerSwitcher->Add(Airplane, _airplaneController->AirplaneCameraController());
  return _cameraControllerSwitcher;
}

void CameraControllerSwitcherBuilder::Dispose() {
  _cameraControllerSwitcher->OnChangeCamera.RemoveAll(this);
}

void CameraControllerSwitcherBuilder::FollowPlayer() {
  // The stored type is read at the moment of the spawn. The switcher raises its event even when
  // that type is already current, so each spawn with an avatar camera repeats the whole setup in
  // SwitchToAvatar.
  _player->OnSpawn.Add(
      this, [this] { _cameraControllerSwitcher->SetCameraController(_cameraTypeAfterRespawn); });
  // Weapons are placed before the animation hears of the change, the same order as in
  // SwitchToAvatar.
  _player->WeaponsContainer()->OnChangeCurrentWeapon.Add(this, [this] {
    OnWeaponsChanged();
    _player->AvatarAnimationController()->OnWeaponChange();
  });
  _player->Inventory()->Weapons()->OnAddItem.Add(this, &Self::OnWeaponsChanged);
  _player->Inventory()->Weapons()->OnRemoveItem.Add(this, &Self::OnWeaponsChanged);
}

// Other types, None among them, change nothing here, and the rig recorded last stays the current
// one.
void CameraControllerSwitcherBuilder::OnChangeCamera(ECameraControllerType type) {
  if (type == FirstPerson || type == ThirdPerson) {
    SwitchToAvatar(type);
  } else if (type == Airplane) {
    SwitchToAirplane();
  }
}

void CameraControllerSwitcherBuilder::SwitchToAvatar(ECameraControllerType type) {
  const bool isBehind = type == ThirdPerson;
  const auto rig = isBehind ? _thirdPersonController : _firstPersonController;
  const auto avatars = _player->AvatarsContainer();
  // Must precede PlaceWeapons, which reads the camera controller back from this container and
  // hands it to the current weapon's aiming.
  avatars->SetAvatarCameraController(rig);
  avatars->AvatarController()->SetVisible(isBehind);
  // PlaceWeapons chooses its setup by CurrentType(), which the switcher has already updated, so it
  // agrees with the type handled here.
  PlaceWeapons(_player->Inventory()->Weapons()->GetEquipedItems());
  _player->SetCameraControllerType(type);
  avatars->AvatarController()->SetDirectionCalibrationValue(
      isBehind ? DefaultPlayerDirectionCalibration : 0);
  if (isBehind) {
    rig->SetCameraOffsets(CameraStandartOffset);
  }
  avatars->AvatarAnimationController()->OnWeaponChange();
  // The same viewport point that PlaceWeapons gave to the weapons, so the mark and the shots stay
  // together. Changing one without the other would separate them.
  PlaceCrosshair(isBehind ? ThirdPersonViewportShot : FirstPersonViewportShot);
  _currentCameraController = rig;
}

// The camera rides on the mount: the rig takes it as parent and starts with its angles, so the
// view begins in line with it. Body, weapons and crosshair stay as the last avatar switch left
// them.
void CameraControllerSwitcherBuilder::SwitchToAirplane() {
  const auto rig = _airplaneController->AirplaneCameraController();
  SceneObject& mount = *_airplaneController->CameraTransformParent();
  rig->SetCameraParent(&mount);
  rig->SetRotation(mount.EulerAngles());
  rig->SetLateUpdateState(true);
  _currentCameraController = rig;
}

void CameraControllerSwitcherBuilder::OnWeaponsChanged() {
  PlaceWeapons(_player->Inventory()->Weapons()->GetContainsItems());
}

void CameraControllerSwitcherBuilder::PlaceWeapons(
    const std::vector<std::shared_ptr<IWeapon>>& weapons) {
  // Every type but FirstPerson counts as third person here, Airplane and None included.
  if (_cameraControllerSwitcher->CurrentType() == FirstPerson) {
    WeaponFirstPersonCameraUpdateStates(FirstPersonViewportShot).UpdateWeaponsStates(weapons);
  } else {
    WeaponThirdPersonCameraUpdateStates(ThirdPersonViewportShot).UpdateWeaponsStates(weapons);
  }
  // Passes the avatar camera to the weapon in hand, so that its aiming follows both a camera
  // switch and a change of weapon. Without a current weapon there is nothing to update.
  if (const auto weapon = _player->WeaponsContainer()->CurrentWeapon()) {
    weapon->AimBehavior()->SetAvatarCameraController(
        _player->AvatarsContainer()->AvatarCameraController());
  }
}

void CameraControllerSwitcherBuilder::PlaceCrosshair(const Vec2& viewportPoint) {
  for (const auto mark : {EHudControllerElement::Crosshire, EHudControllerElement::CrosshireHit}) {
    // Both anchors get the same point, so the mark is pinned there and not stretched between two,
    // and the empty position leaves it with no offset.
    _hudController->SetElementAnchors(mark, viewportPoint, viewportPoint);
    _hudController->SetElementAnchoredPosition(mark, {});
  }
}

// The camera would be destroyed together with the player's object.
void CameraControllerSwitcherBuilder::ReleaseCamera() {
  // Null when the player is disposed before any avatar or airplane switch took place.
  if (_currentCameraController) {
    _currentCameraController->SetLateUpdateState(false);
    _currentCameraController->SetCameraParent(nullptr);
  }
  _player->OnDispose.RemoveAll(this);
}

}  // namespace ringfall::game
