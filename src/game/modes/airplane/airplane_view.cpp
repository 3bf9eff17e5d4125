#include "game/modes/airplane/airplane_view.h"

#include "kestrel/audio/audio_source.h"
#include "kestrel/physics/collider.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scenes.h"

namespace ringfall::game {
namespace {

using Unit = EAirplaneControllerLogicUnit;

// After a pause the airplane may be far out at sea by the time that its passengers must leave.
Vec3 OverDropArea(const Vec3& position) {
  const SceneObject* area = Scenes::Current().FindObject(AirplaneControllerView::AirdropTriggerTag);
  if (area == nullptr) {
    return position;
  }
  const Vec3 offset = Flat(position - area->Position());
  return position - offset + ClampLength(offset, area->Scale().x / 2);
}

}  // namespace

void AirplaneControllerView::BinderInitialize(core::BinderRef<Unit> binder) {
  using Self = AirplaneControllerView;
  _binder = binder;
  _binder->AddListenerVector3(Unit::SetForward, this,
                              [this](Vec3 way) { Object().SetRotation(LookRotation(way)); });
  _binder->AddListenerVector3(Unit::SetPosition, this,
                              [this](Vec3 position) { Object().SetPosition(position); });
  _binder->AddListenerObject(Unit::GetCameraParent, this, [this] {
    _binder->InvokeEvent(Unit::SetCameraParentFromView, _cameraPosition);
  });
  _binder->AddListenerObject(Unit::GetJumpPoint, this, [this] {
    _binder->InvokeEvent(Unit::SetJumpPointFromView, JumpPoint());
  });
  _binder->AddListenerObject(Unit::SetAudioSource, this, &Self::MountSound);
  _binder->AddListenerObject(Unit::DestroyAirplane, this, &Self::DestroyAirplane);
  _binder->AddListenerObject(Unit::ReturnAudioSource, this, &Self::UnmountSound);
}

void AirplaneControllerView::ReportCrossing(const Collider& other, bool isEntering) const {
  if (other.Object().Tag() == AirdropTriggerTag) {
    _binder->InvokeEvent(Unit::JumpAreaChanged, isEntering);
  }
}

core::SpawnPointInfo AirplaneControllerView::JumpPoint() const {
  return {OverDropArea(_jumpPosition->Position()), _jumpPosition->Rotation(),
          "airplane_jump_point"};
}

void AirplaneControllerView::MountSound(const Handle<AudioSource>& source) {
  _audioSource = source;
  source->Object().SetParent(&Object());
  source->Object().SetLocalPosition({});
  source->SetLoop(true);
}

void AirplaneControllerView::UnmountSound() {
  if (_audioSource) {
    _audioSource->Object().SetParent(nullptr);
  }
  _binder->InvokeEvent(Unit::OnReturnAudioSource);
}

// The camera is still aboard when the match has ended in flight.
void AirplaneControllerView::DestroyAirplane() {
  for (Camera* camera : Object().GetAllInChildren<Camera>(true)) {
    camera->Object().SetParent(nullptr);
  }
  Object().Destroy();
}

}  // namespace ringfall::game
