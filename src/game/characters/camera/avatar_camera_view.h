#pragma once

#include <optional>

#include "core/animations/transform_rotator.h"
#include "core/lbv/view.h"
#include "game/characters/camera/avatar_camera.h"

namespace kestrel {
class Camera;
}

namespace ringfall::game {

// What both rigs do. They sit on the main camera's object, whose parent turns with the body, and
// add the pitch. Only the rig that is on works every frame, but either obeys a message at once.
class AvatarCameraView : public core::View<ECameraLogicUnit> {
 public:
  // Degrees of pitch; positive looks up.
  static constexpr float MinYAngle = -30;
  static constexpr float MaxYAngle = 15;
  // Per second.
  static constexpr float FieldOfViewChangeSpeed = 8;

  void BinderInitialize(core::BinderRef<ECameraLogicUnit> binder) override;
  void Wake() override;

 protected:
  // A rig that is switched off lets go of its zoom, so that neither the next camera nor its own
  // next turn begins with it.
  void SetWorking(bool isWorking);
  void EaseFieldOfView(float deltaTime);

  bool _activeLateUpdate = false;
  float _targetCameraFieldOfView = 0;
  std::optional<core::TransformRotator> _transformRotator;

 private:
  Handle<Camera> _camera;
  float _restFieldOfView = 0;
};

}  // namespace ringfall::game
