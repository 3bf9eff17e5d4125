/*
 * Runs the hub states that hold the player at a place: the skin shop and the dialogues. On entry,
 * Arrive locks the controls, saves the player's camera and moves the view to a viewpoint; on exit,
 * Depart puts these back, so the two must be paired. The shop also turns the figure to the camera
 * with a per-frame routine, and a dialogue waits for the camera's event before it sets its text.
 */
#include "lobby/hub_windows/place_states.h"

#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/weapons/weapon.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"

namespace ringfall::lobby {

using namespace game;

PlaceState::PlaceState(Container& container, Handle<IPlayer> localPlayer)
    : _hud(container.Resolve<IHudController>()),
      _dialoguesCamera(container.Resolve<IDialoguesCamera>()),
      _localPlayer(std::move(localPlayer)),
      _input(container.Resolve<IInputController>()),
      _cameraSwitcher(container.Resolve<ICameraControllerSwitcher>()),
      _mainWindow(container.Resolve<IBaseWindowsController>()) {}

void PlaceState::Arrive(EDialogType viewpoint) {
  SetMenuMode(*_input, true);
  StopAiming();
  _mainWindow->Close();
  // Saved before the switches below. From first person the order is FirstPerson, ThirdPerson,
  // Dialogues, and Depart must return to the first of these.
  _currentCameraControllerType = _cameraSwitcher->CurrentType();
  _cameraRotation = Camera::Main().Object().LocalRotation();
  if (_currentCameraControllerType == ECameraControllerType::FirstPerson) {
    // Or the viewpoint would see a pair of hands and no body.
    _cameraSwitcher->SetCameraController(ECameraControllerType::ThirdPerson);
  }
  _cameraSwitcher->SetCameraController(ECameraControllerType::Dialogues);
  _dialoguesCamera->SetCamera(viewpoint);
}

void PlaceState::Depart() {
  SetMenuMode(*_input, false);
  _dialoguesCamera->Break();
  // Set before the switch, or the returning rig would take its pitch from the viewpoint's angle.
  Camera::Main().Object().SetLocalRotation(_cameraRotation);
  _cameraSwitcher->SetCameraController(_currentCameraControllerType);
  _mainWindow->Show();
}

void PlaceState::StopAiming() const {
  const auto weapon = _localPlayer->WeaponsContainer()->CurrentWeapon();
  // StopAim is called only while aiming, and empty hands are skipped.
  if (weapon && weapon->AimBehavior()->AimState()) {
    weapon->AimBehavior()->StopAim();
  }
}

ShopSkinsState::ShopSkinsState(Container& container, Handle<IPlayer> localPlayer)
    : PlaceState(container, std::move(localPlayer)),
      _shop(container.Resolve<shop::IShopSkinsController>()),
      _api(container.Resolve<core::IKestrelAPI>()) {}

void ShopSkinsState::OnEnter(EBaseWindowType /*pastState*/) {
  Arrive(EDialogType::ShopSkins);
  _hud->DeactivateHudRoot();
  // Read before the routine starts to turn the figure, so that OnExit can restore it.
  _arrivalRotation = Figure().Rotation();
  _turning = _api->StartCoroutineDelegate(FaceCamera());
}

void ShopSkinsState::OnExit(EBaseWindowType /*nextState*/) {
  // Stopped first, or a later frame would turn the figure away from the rotation restored below.
  // The figure is restored before Depart sets the camera's rotation, which is relative to it.
  _turning.Stop();
  Figure().SetRotation(_arrivalRotation);
  _hud->ActivateHudRoot();
  Depart();
}

void ShopSkinsState::ListenToWindow() {
  // Runs from Initialize and not on entry, so the panel is shown before the state is first entered
  // and stays shown after it is left.
  _shop->SubscribeWindowResult({this, &ShopSkinsState::Follow});
  _shop->Show();
}

void ShopSkinsState::Follow(shop::EShopSkinsWindowResult result) {
  if (result == shop::EShopSkinsWindowResult::OnClose) {
    Switch(EBaseWindowType::MainMenu);
  }
}

// The camera hangs under the figure, and must not swing with it.
Routine ShopSkinsState::FaceCamera() {
  constexpr float kDegreesPerSecond = 280;
  while (true) {
    SceneObject& eye = Camera::Main().Object();
    // The world pose, not the local one: a local pose would stay the same through the turn and
    // carry the camera round with the figure.
    const Vec3 position = eye.Position();
    const Quat rotation = eye.Rotation();
    const Quat facing = LookRotation(Flat(position - Figure().Position()));
    // The step scales with the frame time: a frame of 0.02 s turns the figure by at most 5.6
    // degrees, and a half turn takes about 0.64 s.
    Figure().SetRotation(
        RotateTowards(Figure().Rotation(), facing, kDegreesPerSecond * Time::Delta()));
    eye.SetPose(position, rotation);
    co_await NextFrame();
  }
}

SceneObject& ShopSkinsState::Figure() const {
  return _localPlayer->AvatarTransformPoints()->Object();
}

DialoguesState::DialoguesState(Container& container, Handle<IPlayer> localPlayer)
    : PlaceState(container, std::move(localPlayer)),
      _window(container.Resolve<IDialoguesController>()),
      _scripts(container.Resolve<IDialoguesDataProvider>()),
      _zones(container.Resolve<IBasePlaceTriggerController>()) {}

void DialoguesState::OnEnter(EBaseWindowType /*pastState*/) {
  // Worked out before anything is changed, so a throw leaves the HUD, the controls and the camera
  // as they were.
  const EDialogType type = DialogueOfZone();
  ShowHudElements(false);
  Arrive(type);
  _window->Show();
  // The type is captured by value, because the callback can run after this method has returned.
  _dialoguesCamera->Subscribe(
      {this, [this, type] { _window->SetDialog(_scripts->GetDialogue(type)); }});
}

void DialoguesState::OnExit(EBaseWindowType /*nextState*/) {
  ShowHudElements(true);
  _window->Close();
  Depart();
}

void DialoguesState::ListenToWindow() {
  _window->SubscribeWindowResult({this, [this] { Switch(EBaseWindowType::MainMenu); }});
}

EDialogType DialoguesState::DialogueOfZone() const {
  // Only the Rank zone has a dialogue. Entering this state from elsewhere is an error, not an
  // empty window.
  if (_zones->CurrentPlaceTrigger() != EBasePlaceTrigger::Rank) {
    throw Error("Unknown place trigger: {}", _zones->CurrentPlaceTrigger());
  }
  return EDialogType::Rank;
}

void DialoguesState::ShowHudElements(bool areShown) const {
  _hud->SetElementState(EHudControllerElement::WeaponSelector, areShown);
  _hud->SetElementState(EHudControllerElement::SwitchCameraButton, areShown);
}

}  // namespace ringfall::lobby
