#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::game {

KESTREL_ENUM(EFollowingCamera, SetPosition, SetRotation, SetFieldOfView);

// Holds the main camera at an object's pose, for as long as that object lasts. When the object has
// a parent, the camera stays on the parent's side of any scenery between the two, so that it never
// looks out from inside a wall or the ground.
class IFollowingCamera : public core::ILogic<EFollowingCamera>, public core::IUpdatable {
 public:
  virtual void Follow(SceneObject& target) = 0;
  // Leaves the camera where, and as wide as, it is.
  virtual void Stop() = 0;
};

class FollowingCameraController final : public IFollowingCamera, public Listener {
 public:
  static constexpr float CameraFieldOfView = 60;
  // Metres kept between the camera and scenery that hides the target's place, so that the near
  // clip plane stays out of it.
  static constexpr float WallClearance = 0.4f;

  void BinderInitialize(core::BinderRef<EFollowingCamera> binder) override { _binder = binder; }
  void Follow(SceneObject& target) override;
  void Stop() override { _target = {}; }
  void CustomUpdate(float deltaTime) override;

 private:
  Vec3 ClearPlace() const;

  Handle<SceneObject> _target;
  core::BinderRef<EFollowingCamera> _binder;
};

}  // namespace ringfall::game
