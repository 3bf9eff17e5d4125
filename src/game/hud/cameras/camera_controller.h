#pragma once

#include "kestrel/support/enum.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::game {

// `Following` and `Dialogues` have no rig: those cameras move the main camera themselves.
KESTREL_ENUM(ECameraControllerType, None, FirstPerson, ThirdPerson, Airplane, Following, Dialogues);

// One way of placing the scene's main camera.
class ICameraController {
 public:
  virtual ~ICameraController() = default;

  virtual void SetCameraNear(float cameraNear) = 0;
  virtual void SetCameraFar(float cameraFar) = 0;
  // Whether this rig places the camera every frame.
  virtual void SetLateUpdateState(bool state) = 0;
  // Null detaches the camera.
  virtual void SetCameraParent(SceneObject* cameraParent) = 0;
};

}  // namespace ringfall::game
