/*
 * Turns the controller's three events into setter calls. Position and rotation move this view's
 * own object, while the field of view goes to the Camera that the object must carry.
 */
#include "game/hud/kill_camera/following_camera_view.h"

#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void FollowingCameraView::BinderInitialize(core::BinderRef<EFollowingCamera> binder) {
  using enum EFollowingCamera;
  _binder = binder;
  _binder->AddListenerVector3(SetPosition, &Object(), &SceneObject::SetPosition);
  _binder->AddListenerObject(SetRotation, &Object(), &SceneObject::SetRotation);
  _binder->AddListenerObject(SetFieldOfView, &Object().Require<Camera>(), &Camera::SetFieldOfView);
}

}  // namespace ringfall::game
