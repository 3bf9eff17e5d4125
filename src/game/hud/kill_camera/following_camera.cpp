#include "game/hud/kill_camera/following_camera.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void FollowingCameraController::Follow(SceneObject& target) {
  _target = &target;
  _binder->InvokeEvent(EFollowingCamera::SetFieldOfView, CameraFieldOfView);
}

void FollowingCameraController::CustomUpdate(float) {
  if (_target) {
    _binder->InvokeEvent(EFollowingCamera::SetPosition, _target->Position());
    _binder->InvokeEvent(EFollowingCamera::SetRotation, _target->Rotation());
  }
}

}  // namespace ringfall::game
