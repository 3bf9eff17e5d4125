/*
 * Connects the walking camera's messages to the scene object that the view sits on. Rotation,
 * position and turning go straight to the object's own methods.
 */
#include "game/hud/walking_camera/walking_camera_view.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void WalkingCameraView::BinderInitialize(core::BinderRef<EWalkingCameraLogicUnit> binder) {
  using enum EWalkingCameraLogicUnit;
  _binder = binder;
  _binder->AddListenerObject(SetRotation, &Object(), &SceneObject::SetRotation);
  _binder->AddListenerVector3(SetPosition, &Object(), &SceneObject::SetPosition);
  _binder->AddListenerVector3(Rotate, &Object(), &SceneObject::Rotate);
  // The answer to this request travels back as a message of its own.
  _binder->AddListenerObject(GetDirection, this, [this] {
    _binder->InvokeEvent(GetDirectionFromView, Object().Forward());
  });
}

}  // namespace ringfall::game
