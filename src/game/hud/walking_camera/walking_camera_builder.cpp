/*
 * Runs the intro from hiding the player to handing over control. Build takes away input, HUD and
 * avatar and starts the camera flight; the flight's callback asks for the spawn, and the spawn's
 * callback stops the camera and sets up the game. The player, the spawn point and the caller's
 * callback are kept in members, since the later steps run from delegates that don't carry them.
 */
#include "game/hud/walking_camera/walking_camera_builder.h"

#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_spawner.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/cameras/camera_switcher_builder.h"
#include "game/hud/input/input_builder.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/hud/walking_camera/walking_camera.h"
#include "game/modes/spawn_points/walking_camera_points.h"

namespace ringfall::game {

void AbstractWalkingCameraBuilder::Build(std::shared_ptr<IPlayer> player,
                                         const core::SpawnPointInfo& playerSpawnPoint,
                                         Delegate<> onPlayerSpawned) {
  _player = player;
  _playerSpawnPoint = playerSpawnPoint;
  _onPlayerSpawned = std::move(onPlayerSpawned);
  SetPlaying(false);
  const auto avatar = player->AvatarsContainer()->AvatarController();
  avatar->SetVisible(false);
  avatar->SetCollisionState(false);
  player->WeaponsContainer()->SetWeaponsVisibleState(false);
  Get<IWalkingCamera>()->Play(
      Get<ISpawnPointProviderWalkingCamera>()->GetRandomAirplaneSpawnPoint(),
      {this, &AbstractWalkingCameraBuilder::WalkingCameraEnd});
}

void AbstractWalkingCameraBuilder::SetPlaying(bool isPlaying) {
  // The lock is the opposite of playing: SetPlaying(false) locks the input and switches the HUD
  // root off.
  Get<IInputController>()->SetInputLockState(!isPlaying);
  const auto hud = Get<IHudController>();
  isPlaying ? hud->ActivateHudRoot() : hud->DeactivateHudRoot();
}

void AbstractWalkingCameraBuilder::WalkingCameraEnd() {
  // By the end of the flight the player may be gone, or the mode may not want the spawn any more.
  // Then nothing is spawned, and the camera drifts on until somebody calls Stop.
  if (_player && IsSpawnStillWanted()) {
    Get<IPlayerSpawnerBehavior>()->SpawnPlayerWithFade(
        _player, *_playerSpawnPoint, false, {this, &AbstractWalkingCameraBuilder::HandOver});
  }
}

void AbstractWalkingCameraBuilder::HandOver() {
  // The drift doesn't end with the flight's callback, so it is stopped before the game camera is
  // set up. Stop also resets the camera's rotation.
  Get<IWalkingCamera>()->Stop();
  SetPlaying(true);
  Get<ICameraControllerSwitcherBuilder>()
      ->BuildGameCameraSwitcher(_player->AvatarTransformPoints()->Object())
      ->SetCameraController(_firstCamera);
  Get<IInputBuilder>()->BuildLocalPlayerInput(_player.Lock());
  // Comes last, so that the callback finds the cameras and the input already built.
  _onPlayerSpawned.CallOnce();
}

}  // namespace ringfall::game
