#pragma once

#include "core/lbv/view.h"
#include "game/modes/airplane/airplane.h"
#include "kestrel/physics/contact.h"

namespace kestrel {
class AudioSource;
}

namespace ringfall::game {

// On the root of the "Airplane" template, which carries a trigger to find the drop area with.
class AirplaneControllerView final : public core::View<EAirplaneControllerLogicUnit>,
                                     public ITriggerListener {
 public:
  // The tag, and the name, of the drop area: an upright cylinder over land.
  static constexpr const char* AirdropTriggerTag = "AirdropArea";

  AirplaneControllerView(SceneObject& cameraPosition, SceneObject& jumpPosition)
      : _cameraPosition(cameraPosition), _jumpPosition(jumpPosition) {}

  void BinderInitialize(core::BinderRef<EAirplaneControllerLogicUnit> binder) override;
  void OnTriggerEnter(Collider& other) override { ReportCrossing(other, true); }
  void OnTriggerExit(Collider& other) override { ReportCrossing(other, false); }

 private:
  void ReportCrossing(const Collider& other, bool isEntering) const;
  core::SpawnPointInfo JumpPoint() const;
  void MountSound(const Handle<AudioSource>& source);
  void UnmountSound();
  void DestroyAirplane();

  Handle<SceneObject> _cameraPosition;
  Handle<SceneObject> _jumpPosition;
  Handle<AudioSource> _audioSource;
};

}  // namespace ringfall::game
