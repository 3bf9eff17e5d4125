/*
 * On each update while a target is set, sends a camera position and rotation to the binder. The
 * position is the target's own, unless scenery blocks the line from the target's parent; then it
 * moves back along that line. The field of view goes out once, when following starts.
 */
#include "game/hud/kill_camera/following_camera.h"

#include "game/characters/hitting/hit_collider.h"
#include "game/inventory/bullets/bullet.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void FollowingCameraController::Follow(SceneObject& target) {
  _target = &target;
  _binder->InvokeEvent(EFollowingCamera::SetFieldOfView, CameraFieldOfView);
}

void FollowingCameraController::CustomUpdate(float) {
  if (_target) {
    _binder->InvokeEvent(EFollowingCamera::SetPosition, ClearPlace());
    _binder->InvokeEvent(EFollowingCamera::SetRotation, _target->Rotation());
  }
}

Vec3 FollowingCameraController::ClearPlace() const {
  const Vec3 wanted = _target->Position();
  const SceneObject* pivot = _target->Parent();
  if (pivot == nullptr) {
    return wanted;
  }
  const Vec3 from = pivot->Position();
  const auto hit =
      Physics::Linecast(from, wanted, ~MaskOf({kPlayerLayer, kInvisibleObstacleLayer}));
  if (!hit) {
    return wanted;
  }
  // Scenery 3 m from the parent gives a reach of 2.6 m. At 0.2 m the difference is negative, and
  // the clamp to 0 keeps the camera from landing behind the parent.
  const float reach = std::max(hit->Distance - WallClearance, 0.f);
  return from + Normalized(wanted - from) * reach;
}

}  // namespace ringfall::game
