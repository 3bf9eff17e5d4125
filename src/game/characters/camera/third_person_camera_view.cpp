/*
 * Keeps the camera on an orbit behind the avatar. Messages turn the object at once or store a
 * target for the offsets and the zoom. While the rig is on, LateUpdate places the camera from the
 * current offsets, eases the zoom and looks for an obstacle; the offsets move towards their target
 * only in frames without one, and the next frame's orbit uses them.
 */
#include "game/characters/camera/third_person_camera_view.h"

#include "game/characters/hitting/hit_collider.h"
#include "game/inventory/bullets/bullet.h"
#include "kestrel/physics/physics.h"

namespace ringfall::game {
namespace {

// Per second.
constexpr float kOffsetsChangeSpeed = 8;
// Compared with a squared length, so the offsets snap when they are within about 0.032 of the
// target.
constexpr float kSnapSquaredDistance = 0.001f;

}  // namespace

void ThirdPersonCameraView::Wake() {
  AvatarCameraView::Wake();
  // Colliders on these two layers do not pull the camera in.
  _obstacleLayers = ~MaskOf({kPlayerLayer, kInvisibleObstacleLayer});
}

void ThirdPersonCameraView::BinderInitialize(core::BinderRef<ECameraLogicUnit> binder) {
  using Self = ThirdPersonCameraView;
  using Unit = ECameraLogicUnit;
  AvatarCameraView::BinderInitialize(binder);
  _binder->AddListenerVector2(Unit::SetAimDirection, this, &Self::SetAimDirection);
  _binder->AddListenerVector2(Unit::SetCameraAngleClamp, this, &Self::SetCameraAngleClamp);
  _binder->AddListenerVector2(Unit::SetFovParams, this,
                              [this](Vec2 params) { _targetCameraFieldOfView = params.x; });
  _binder->AddListenerVector3(Unit::SetRotation, this, &Self::SetRotation);
  _binder->AddListenerVector3(Unit::SetCameraOffsets, this,
                              [this](Vec3 offsets) { _targetCameraOffsets = offsets; });
  _binder->AddListenerObject(Unit::GetCameraOffsetsFromView, this, [this] {
    // Answers with the target, so the result does not depend on how far the easing has come.
    _binder->InvokeEvent(Unit::GetCameraOffsetsFromView, _targetCameraOffsets);
  });
  _binder->AddListenerObject(Unit::SetLateUpdateState, this, &Self::SetLateUpdateState);
}

void ThirdPersonCameraView::LateUpdate(float deltaTime) {
  if (!_activeLateUpdate) {
    return;
  }
  // Goes first, because the obstacle check draws its line to the unobstructed place that this
  // sets.
  Orbit();
  EaseFieldOfView(deltaTime);
  if (!CheckCollisionCamera()) {
    EaseOffsets(deltaTime);
  }
}

void ThirdPersonCameraView::SetAimDirection(const Vec2& direction) {
  Object().SetLocalRotation(_transformRotator->Rotate(direction.y));
}

void ThirdPersonCameraView::SetRotation(const Vec3& angles) {
  Object().SetEulerAngles(angles);
  _transformRotator->UpdateAngles();
}

void ThirdPersonCameraView::SetCameraAngleClamp(const Vec2& limits) {
  _transformRotator->SetClamp(limits.x, limits.y);
  _transformRotator->UpdateAngles();
}

void ThirdPersonCameraView::SetLateUpdateState(bool state) {
  SetWorking(state);
  if (state) {
    // Each switch-on restores the default pitch limits, whatever clamp was set before.
    SetCameraAngleClamp({MinYAngle, MaxYAngle});
  }
}

void ThirdPersonCameraView::Orbit() {
  const Vec3 centre(_currentCameraOffsets.x, _currentCameraOffsets.y, 0);
  const Vec3 gaze = Object().LocalRotation() * kForward;
  // The radius counts by size alone: a z of 3 or -3 puts the camera 3 behind the centre, against
  // the gaze.
  Object().SetLocalPosition(centre - gaze * std::abs(_currentCameraOffsets.z));
}

bool ThirdPersonCameraView::CheckCollisionCamera() {
  const SceneObject* pivot = Object().Parent();
  if (pivot == nullptr) {
    return false;
  }
  const Vec3 end = Object().Position();
  // With the camera 4 away from the pivot, the line starts 0.6 out.
  const Vec3 start = Lerp(pivot->Position(), end, IgnoredRayCameraMagnitude);
  const auto hit = Physics::Linecast(start, end, _obstacleLayers);
  if (hit) {
    // Near 0 for a hit by the camera and near 1 for one by the start. A hit 1 along a line of 4
    // gives 0.75, which pushes the camera 0.375 right and up.
    const float closeness = 1 - hit->Distance / Distance(start, end);
    Object().SetPosition(hit->Point);
    Object().SetLocalPosition(Object().LocalPosition() + OffsetCollisionCamera * closeness);
  }
  return hit.has_value();
}

void ThirdPersonCameraView::EaseOffsets(float deltaTime) {
  _currentCameraOffsets =
      Lerp(_currentCameraOffsets, _targetCameraOffsets, deltaTime * kOffsetsChangeSpeed);
  // Each step covers only a share of the gap, so the snap is what finishes the move.
  if (SquaredLength(_targetCameraOffsets - _currentCameraOffsets) < kSnapSquaredDistance) {
    _currentCameraOffsets = _targetCameraOffsets;
  }
}

}  // namespace ringfall::game
