/*
 * Gives each camera rig its near and far clip planes when the switcher changes to it. The base
 * class does the work from a table, and the two derived classes only fill that table. Nothing is
 * applied until Initialize has subscribed and a change is announced.
 */
#include "game/hud/cameras/camera_settings.h"

namespace ringfall::game {

using enum ECameraControllerType;

CameraSettings::CameraSettings(std::shared_ptr<ICameraControllerSwitcher> switcher, Table planes)
    : _cameraControllerSwitcher(std::move(switcher)), _planes(std::move(planes)) {}

void CameraSettings::Initialize() {
  _cameraControllerSwitcher->OnChangeCamera.Add(this, &CameraSettings::Apply);
}

void CameraSettings::Dispose() {
  _cameraControllerSwitcher->OnChangeCamera.RemoveAll(this);
}

// Does nothing for a type without a row in the table or without a rig, as with Following and
// Dialogues, so such a switch leaves the planes as they were.
void CameraSettings::Apply(ECameraControllerType type) {
  const ClipPlanes* planes = _planes.Find(type);
  const auto rig = _cameraControllerSwitcher->Get(type);
  if (planes && rig) {
    rig->SetCameraNear(planes->Near);
    rig->SetCameraFar(planes->Far);
  }
}

// Has no row for Airplane, so a switch to that camera keeps its planes.
BaseCameraSettings::BaseCameraSettings(std::shared_ptr<ICameraControllerSwitcher> switcher)
    : CameraSettings(std::move(switcher),
                     {{FirstPerson, {NearFirstPersonCamera, FarFirstPersonCamera}},
                      {ThirdPerson, {NearThirdPersonCamera, FarThirdPersonCamera}}}) {}

// Adds Airplane to the two common rows, with the same planes as the third-person camera.
GameCameraSettings::GameCameraSettings(std::shared_ptr<ICameraControllerSwitcher> switcher)
    : CameraSettings(std::move(switcher),
                     {{FirstPerson, {NearFirstPersonCamera, FarFirstPersonCamera}},
                      {ThirdPerson, {NearThirdPersonCamera, FarThirdPersonCamera}},
                      {Airplane, {NearThirdPersonCamera, FarThirdPersonCamera}}}) {}

}  // namespace ringfall::game
