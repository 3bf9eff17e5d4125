#pragma once

#include "core/lbv/view.h"
#include "lobby/dialogue_camera/dialogues_camera.h"

namespace kestrel {
class Camera;
}

namespace ringfall::lobby {

class DialoguesCameraView final : public core::View<EDialoguesCameraLogcUnit> {
 public:
  // A glide lasts this long divided by its speed, after which too little is left to be seen.
  static constexpr float EpsilonLerpTime = 5;

  void BinderInitialize(core::BinderRef<EDialoguesCameraLogcUnit> binder) override;
  void LateUpdate(float deltaTime) override;

 private:
  void StartGlide(float secondsToArrival);
  void Approach(float fraction) const;

  // Empty between glides.
  Handle<Camera> _camera;
  Handle<SceneObject> _targetTransform;
  float _animateSpeed = 1;
  float _targetCameraFieldOfView = 0;
  // Seconds left until the arrival is reported, and until the camera stops.
  float _animateTimer = -1;
  float _timerTransformLerp = 0;
};

}  // namespace ringfall::lobby
