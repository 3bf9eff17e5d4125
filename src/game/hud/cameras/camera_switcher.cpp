/*
 * Maps each camera type to one rig, and switches by turning late updates on for the chosen rig and
 * off for the others before telling the listeners. Rigs must be added first, since a switch on an
 * empty map throws.
 */
#include "game/hud/cameras/camera_switcher.h"

namespace ringfall::game {

void CameraControllerSwitcher::Add(ECameraControllerType controllerType,
                                   std::shared_ptr<ICameraController> cameraController) {
  // A second rig for the same type is refused instead of replacing the first.
  if (_cameraControllers.Contains(controllerType)) {
    throw Error("Error. This AvatarCameraController is already exists");
  }
  _cameraControllers[controllerType] = std::move(cameraController);
}

void CameraControllerSwitcher::SetCameraController(ECameraControllerType cameraControllerType) {
  if (_cameraControllers.empty()) {
    throw Error("Error. No added AvatarCameraController in _cameraControllers");
  }
  for (const auto& [type, rig] : _cameraControllers) {
    rig->SetLateUpdateState(type == cameraControllerType);
  }
  // Stored before the event is raised, because listeners read CurrentType() while they handle it.
  _currentType = cameraControllerType;
  OnChangeCamera(cameraControllerType);
}

std::shared_ptr<ICameraController> CameraControllerSwitcher::Get(
    ECameraControllerType controllerType) const {
  const auto* rig = _cameraControllers.Find(controllerType);
  return rig ? *rig : nullptr;
}

void CameraControllerSwitcher::Dispose() {
  OnChangeCamera.Clear();
  _cameraControllers.Clear();
}

}  // namespace ringfall::game
