/*
 * Turns a dialogue type into a camera glide by sending events to the view through the binder.
 * BinderInitialize must come before the other calls that send events, and Initialize before
 * SetCamera, which looks up its viewpoint there.
 */
#include "lobby/dialogue_camera/dialogues_camera.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/support/log.h"

namespace ringfall::lobby {

using enum EDialoguesCameraLogcUnit;

void DialoguesCameraController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(OnAnimateComplited, this, [this] { _onComplited.CallOnce(); });
}

void DialoguesCameraController::Initialize(Viewpoints cameraParents) {
  _cameraParents = std::move(cameraParents);
  _binder->InvokeEvent(SetFlightingSpeed, AnimateFlightSpeed);
}

void DialoguesCameraController::SetCamera(EDialogType dialogType) {
  const Handle<SceneObject>* viewpoint = _cameraParents.Find(dialogType);
  if (viewpoint == nullptr) {
    Log::Error("Error: parent for dialog type '{}' not found", dialogType);
    return;
  }
  // The lens and target go first, so the glide starts with its new goal.
  _binder->InvokeEvent(SetFieldOfView, CameraFieldOfView);
  _binder->InvokeEvent(SetTargetTransform, *viewpoint);
  _binder->InvokeEvent(FlightAnimate, WaitForCallback);
}

void DialoguesCameraController::Break() {
  _binder->InvokeEvent(LogicUnit::Break);
  // Without this, a later glide would call the abandoned callback.
  _onComplited = nullptr;
}

}  // namespace ringfall::lobby
