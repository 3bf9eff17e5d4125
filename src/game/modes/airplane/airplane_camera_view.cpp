#include "game/modes/airplane/airplane_camera_view.h"

#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void AirplaneCameraView::BinderInitialize(core::BinderRef<EAirplaneCameraLogicUnit> binder) {
  using Self = AirplaneCameraView;
  using Unit = EAirplaneCameraLogicUnit;
  Camera& camera = Object().Require<Camera>();
  _binder = binder;
  _binder->AddListenerVector2(Unit::SetAimDirection, this, &Self::SetAimDirection);
  _binder->AddListenerVector3(Unit::SetRotation, this,
                              [this](Vec3 angles) { Object().SetEulerAngles(angles); });
  _binder->AddListenerObject(Unit::SetCameraParent, this,
                             [this](SceneObject* parent) { Object().SetParent(parent); });
  _binder->AddListenerObject(Unit::SetLateUpdateState, this, &Self::SetLateUpdateState);
  _binder->AddListenerObject(Unit::SetCameraNear, &camera, &Camera::SetNearClip);
  _binder->AddListenerObject(Unit::SetCameraFar, &camera, &Camera::SetFarClip);
}

void AirplaneCameraView::LateUpdate(float) {
  if (_activeLateUpdate && Object().Parent() != nullptr) {
    Object().SetLocalPosition(Object().LocalRotation() * kForward * OffsetZ);
  }
}

void AirplaneCameraView::SetAimDirection(const Vec2& direction) {
  _angleX = Repeat(_angleX + direction.x, 360);
  _angleY = std::clamp(_angleY + direction.y, MinYAngle, MaxYAngle);
  Object().SetLocalEulerAngles({-_angleY, _angleX, 0});
}

void AirplaneCameraView::SetLateUpdateState(bool state) {
  _activeLateUpdate = state;
  if (!state) {
    Object().SetLocalPosition({});
  }
}

}  // namespace ringfall::game
