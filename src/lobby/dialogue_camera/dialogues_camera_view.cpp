/*
 * Moves the main camera a fraction of the remaining way in each frame, so it starts fast and slows
 * down. Events store the target, speed and field of view, and FlightAnimate starts two timers: one
 * for reporting arrival, one for stopping.
 */
#include "lobby/dialogue_camera/dialogues_camera_view.h"

#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::lobby {

using enum EDialoguesCameraLogcUnit;

void DialoguesCameraView::BinderInitialize(core::BinderRef<EDialoguesCameraLogcUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(SetTargetTransform, this,
                             [this](Handle<SceneObject> target) { _targetTransform = target; });
  _binder->AddListenerObject(SetFlightingSpeed, this,
                             [this](float speed) { _animateSpeed = speed; });
  _binder->AddListenerObject(SetFieldOfView, this,
                             [this](float degrees) { _targetCameraFieldOfView = degrees; });
  _binder->AddListenerObject(FlightAnimate, this, &DialoguesCameraView::StartGlide);
  _binder->AddListenerObject(Break, this, [this] { _camera = nullptr; });
}

void DialoguesCameraView::LateUpdate(float deltaTime) {
  if (!_camera) {
    return;
  }
  Approach(_animateSpeed * deltaTime);
  // True in one frame per glide: with 0.01 seconds left and a frame of 0.016, the timer passes
  // zero here and is no longer positive afterwards.
  const bool arrives = _animateTimer > 0 && _animateTimer <= deltaTime;
  _animateTimer -= deltaTime;
  _timerTransformLerp -= deltaTime;
  if (_timerTransformLerp < 0) {
    _camera = nullptr;
  }
  // Reported last, so a listener that starts another glide does not have its camera cleared above.
  if (arrives) {
    _binder->InvokeEvent(OnAnimateComplited);
  }
}

void DialoguesCameraView::StartGlide(float secondsToArrival) {
  _camera = Camera::Main();
  _animateTimer = secondsToArrival;
  // At speed 3 this is 5 / 3, about 1.67 seconds, against 1 second to arrival. The maximum keeps
  // the camera moving until arrival is reported, even at high speeds.
  _timerTransformLerp = std::max(EpsilonLerpTime / _animateSpeed, _animateTimer);
}

void DialoguesCameraView::Approach(float fraction) const {
  SceneObject& eye = _camera->Object();
  eye.SetPose(Lerp(eye.Position(), _targetTransform->Position(), fraction),
              Lerp(eye.Rotation(), _targetTransform->Rotation(), fraction));
  _camera->SetFieldOfView(Lerp(_camera->FieldOfView(), _targetCameraFieldOfView, fraction));
}

}  // namespace ringfall::lobby
