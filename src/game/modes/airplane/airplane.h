#pragma once

#include "core/lifecycle/updatable.h"
#include "core/spawning/spawn_point_info.h"
#include "game/modes/airplane/airplane_camera.h"

namespace ringfall::game {

KESTREL_ENUM(EAirplaneControllerLogicUnit, SetPosition, SetForward, SetAudioSource,
             ReturnAudioSource, JumpAreaChanged, GetCameraParent, GetJumpPoint,
             SetCameraParentFromView, SetJumpPointFromView, DestroyAirplane, OnReturnAudioSource);

// Survival's airplane. Every client flies its own along the room's route.
class IAirplaneController : public core::ILogic<EAirplaneControllerLogicUnit>,
                            public core::IUpdatable,
                            public virtual IDisposable {
 public:
  virtual Vec3 Position() const = 0;
  virtual std::shared_ptr<IAirplaneCameraController> AirplaneCameraController() const = 0;
  virtual Handle<SceneObject> CameraTransformParent() const = 0;

  // Starts the flight.
  virtual void Initialize(const core::SpawnPointInfo& spawnPoint,
                          const core::SpawnPointInfo& destinationPoint) = 0;
  virtual void SetAirplaneCameraController(
      std::shared_ptr<IAirplaneCameraController> airplaneCameraController) = 0;
  // Where a jumper is placed at this moment.
  virtual core::SpawnPointInfo GetJumpPoint() = 0;

  // True on entering the drop area, false on leaving it.
  Event<bool> OnJumpArea;
};

}  // namespace ringfall::game
