/*
 * Jitters the camera's object around a remembered local position for a given time. Shake stores
 * the time and the position, and Update counts the time down each frame.
 */
#include "game/hud/camera_shaker/camera_shaker_view.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

void CameraShakerView::BinderInitialize(core::BinderRef<ECameraShakerLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(ECameraShakerLogicUnit::Shake, this, &CameraShakerView::Shake);
}

// A new call replaces the time left and does not add to it.
void CameraShakerView::Shake(float duration) {
  _shakeDuration = duration;
  _originalPos = Object().LocalPosition();
}

void CameraShakerView::Update(float deltaTime) {
  if (_shakeDuration <= 0) {
    return;
  }
  _shakeDuration -= deltaTime * DecreaseFactor;
  // The frame in which the time runs out uses radius 0, which puts the object back exactly. With
  // 0.05 seconds and frames of 0.02, two frames jitter and the third restores; later frames return
  // early.
  const float radius = _shakeDuration > 0 ? ShakeAmount : 0;
  Object().SetLocalPosition(_originalPos + Random::Current().InsideUnitSphere() * radius);
}

}  // namespace ringfall::game
