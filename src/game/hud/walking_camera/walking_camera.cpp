/*
 * Moves the camera along a ray from a viewpoint by sending messages to its view. Play sets the
 * pose, asks the view for the forward direction and starts the timer for the callback, and each
 * update then advances the distance until Stop.
 */
#include "game/hud/walking_camera/walking_camera.h"

#include "kestrel/support/random.h"

namespace ringfall::game {

void WalkingCameraController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerVector3(LogicUnit::GetDirectionFromView, this,
                              [this](Vec3 direction) { _ray.Direction = direction; });
}

void WalkingCameraController::Play(const core::SpawnPointInfo& pointInfo, Delegate<> onComplited) {
  _counterTime = Random::Current().Range(0.0f, RangeStartTime);
  // The sign is random too, so the camera may turn either way.
  _rotate = kUp * Random::Current().Range(-RangeRotation, RangeRotation);
  _ray.Origin = pointInfo.Position;
  _binder->InvokeEvent(LogicUnit::SetRotation, pointInfo.Rotation);
  _binder->InvokeEvent(LogicUnit::SetPosition, pointInfo.Position);
  // Has to follow SetRotation, because the view answers with the forward vector that the camera
  // has at that moment.
  _binder->InvokeEvent(LogicUnit::GetDirection);
  _isPlaying = true;
  _api->StartCoroutineDelegate(ReportLater(std::move(onComplited)));
}

void WalkingCameraController::Stop() {
  _isPlaying = false;
  _binder->InvokeEvent(LogicUnit::SetRotation, kNoRotation);
}

void WalkingCameraController::CustomUpdate(float deltaTime) {
  if (_isPlaying) {
    // From 10, with a Speed of 1, a frame of 0.5 seconds gives 10.5 along the ray.
    _counterTime += deltaTime * Speed;
    _binder->InvokeEvent(LogicUnit::SetPosition, _ray.PointAt(_counterTime));
    _binder->InvokeEvent(LogicUnit::Rotate, _rotate);
  }
}

Routine WalkingCameraController::ReportLater(Delegate<> onComplited) {
  co_await Seconds(TimeWalking);
  onComplited();
}

}  // namespace ringfall::game
