/*
 * Holds what both camera rigs share: the camera, its field of view at rest, the pitch rotator and
 * the messages they handle alike. Wake has to run before BinderInitialize, because the clip
 * listeners are registered on the camera it fetches.
 */
#include "game/characters/camera/avatar_camera_view.h"

#include "kestrel/render/camera.h"

namespace ringfall::game {

void AvatarCameraView::Wake() {
  _camera = Object().Require<Camera>();
  _restFieldOfView = _targetCameraFieldOfView = _camera->FieldOfView();
  _transformRotator.emplace(Object(), -kRight, true);
  _transformRotator->SetClamp(MinYAngle, MaxYAngle);
}

void AvatarCameraView::BinderInitialize(core::BinderRef<ECameraLogicUnit> binder) {
  using enum ECameraLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(SetCameraParent, this,
                             [this](SceneObject* parent) { Object().SetParent(parent); });
  _binder->AddListenerObject(SetCameraNear, _camera, &Camera::SetNearClip);
  _binder->AddListenerObject(SetCameraFar, _camera, &Camera::SetFarClip);
}

void AvatarCameraView::SetWorking(bool isWorking) {
  // Resets only on a change from on to off. Switching off a rig that is already idle must not
  // disturb the zoom of the other.
  if (std::exchange(_activeLateUpdate, isWorking) && !isWorking) {
    _targetCameraFieldOfView = _restFieldOfView;
    _camera->SetFieldOfView(_restFieldOfView);
  }
}

void AvatarCameraView::EaseFieldOfView(float deltaTime) {
  _camera->SetFieldOfView(
      Lerp(_camera->FieldOfView(), _targetCameraFieldOfView, deltaTime * FieldOfViewChangeSpeed));
}

}  // namespace ringfall::game
