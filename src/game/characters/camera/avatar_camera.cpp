/*
 * Turns calls on the camera controller into binder events, so that callers need not know which rig
 * obeys them. The setters send one event each and keep nothing. Reading the offsets is a round
 * trip: a request goes out, and the listener stores the answer in _cameraOffsets. BinderInitialize
 * has to come first, since the other methods use the binder unchecked.
 */
#include "game/characters/camera/avatar_camera.h"

namespace ringfall::game {
namespace {

using Unit = ECameraLogicUnit;

// By ECameraFovState: the field of view in degrees, and the height in metres, at which the eye is
// level with a raised weapon's sights.
const std::array<Vec2, 3> kFovParams{{{60, 0}, {35, -0.05f}, {15, -0.05f}}};

}  // namespace

void AvatarCameraController::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  // The request and its answer share this event: the request has no argument, the answer carries
  // the offsets.
  _binder->AddListenerVector3(Unit::GetCameraOffsetsFromView, this,
                              [this](Vec3 offsets) { _cameraOffsets = offsets; });
}

Vec3 AvatarCameraController::GetCameraOffsets() {
  // The answer has to arrive during this call. Without one, the offsets received last are
  // returned, or zero if there were none.
  _binder->InvokeEvent(Unit::GetCameraOffsetsFromView);
  return _cameraOffsets;
}

void AvatarCameraController::SetAimDirection(const Vec2& direction) {
  _binder->InvokeEvent(Unit::SetAimDirection, direction);
}

void AvatarCameraController::SetRotation(const Vec3& rotation) {
  _binder->InvokeEvent(Unit::SetRotation, rotation);
}

void AvatarCameraController::SetCameraOffsets(const Vec3& offsets) {
  _binder->InvokeEvent(Unit::SetCameraOffsets, offsets);
}

void AvatarCameraController::SetFovState(ECameraFovState fovState) {
  // The table's rows follow the enum's order: Aiming, the second state, sends {35, -0.05}. A state
  // without a row makes at() throw.
  _binder->InvokeEvent(Unit::SetFovParams, kFovParams.at(static_cast<std::size_t>(fovState)));
}

void AvatarCameraController::ShotUp() {
  _binder->InvokeEvent(Unit::ShotUp);
}

void AvatarCameraController::SetCameraAngleClamp(const Vec2& cameraAirdropAngleClamp) {
  _binder->InvokeEvent(Unit::SetCameraAngleClamp, cameraAirdropAngleClamp);
}

void AvatarCameraController::SetCameraNear(float cameraNear) {
  _binder->InvokeEvent(Unit::SetCameraNear, cameraNear);
}

void AvatarCameraController::SetCameraFar(float cameraFar) {
  _binder->InvokeEvent(Unit::SetCameraFar, cameraFar);
}

void AvatarCameraController::SetLateUpdateState(bool state) {
  _binder->InvokeEvent(Unit::SetLateUpdateState, state);
}

void AvatarCameraController::SetCameraParent(SceneObject* cameraParent) {
  _binder->InvokeEvent(Unit::SetCameraParent, cameraParent);
}

}  // namespace ringfall::game
