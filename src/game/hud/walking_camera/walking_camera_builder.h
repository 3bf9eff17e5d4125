#pragma once

#include <optional>

#include "game/hud/cameras/camera_controller.h"
#include "game/modes/builders/walking_camera_builder.h"
#include "game/modes/container_user.h"

namespace ringfall::game {

// The intro of the hub and of a match: the camera drifts while the player is hidden, then the
// player is spawned behind a fade and gets its cameras and controls.
class AbstractWalkingCameraBuilder : public IWalkingCameraBuilder,
                                     public Listener,
                                     protected ContainerUser {
 public:
  // It takes each service when it needs it, since a mode binds the input builder of its phase late.
  using Inject = Needs<Container>;

  void Build(std::shared_ptr<IPlayer> player, const core::SpawnPointInfo& playerSpawnPoint,
             Delegate<> onPlayerSpawned) final;

 protected:
  AbstractWalkingCameraBuilder(Handle<Container> container, ECameraControllerType firstCamera)
      : ContainerUser(std::move(container)), _firstCamera(firstCamera) {}

 private:
  // Asked when the flight ends.
  virtual bool IsSpawnStillWanted() const { return true; }

  void SetPlaying(bool isPlaying);
  void WalkingCameraEnd();
  void HandOver();

  ECameraControllerType _firstCamera;
  Handle<IPlayer> _player;
  std::optional<core::SpawnPointInfo> _playerSpawnPoint;
  Delegate<> _onPlayerSpawned;
};

}  // namespace ringfall::game
