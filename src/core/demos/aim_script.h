#pragma once

#include "kestrel/scene/scene_object.h"

namespace kestrel {
class AudioSource;
class Camera;
}  // namespace kestrel

namespace ringfall::core {

// A demo scope: raises its gun and zooms in while the right mouse button is held, and lets the gun
// sway with the mouse. Each speed is the share of the remaining way that is made in a second.
class AimScript final : public Component {
 public:
  float aimSpeed = 6.5f;
  float moveSpeed = 15;
  // Local.
  Vec3 defaultPosition;
  Vec3 zoomPosition;

  Handle<Camera> gunCamera;
  float fovSpeed = 15;
  float zoomFov = 30;
  float defaultFov = 60;
  Handle<AudioSource> aimSound;

 private:
  void Start() override;
  void Update(float deltaTime) override;
  void Zoom(bool isAiming, float deltaTime) const;
  void Sway(float deltaTime) const;

  bool _soundHasPlayed = false;
};

}  // namespace ringfall::core
