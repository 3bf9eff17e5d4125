/*
 * Places a player on a spawn point, restores its health, announces it and gives the input back.
 * The three public entry points all end in `Spawn`; the one with a fade gets there later, from a
 * callback that runs once the screen is black. The hub and the match differ only in three virtual
 * hooks: whether the spawn is still wanted, how the HUD is switched, and who is told. The player
 * needs its avatar and weapons containers filled before it comes here.
 */
#include "game/characters/player/player_spawner.h"

#include "core/screen_fade/screen_fade.h"
#include "core/spawning/spawn_point_info.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/model/character_model.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/network/rpc_names.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/weapons/weapon.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/landing_area_round.h"
#include "services/network/objects/network_container.h"

namespace ringfall::game {
namespace {

// Weapons, body and collision change together, so that a hidden player doesn't remain as an
// invisible obstacle.
void SetPresent(const IPlayer& player, bool isPresent) {
  player.WeaponsContainer()->SetWeaponsVisibleState(isPresent);
  player.AvatarsContainer()->AvatarController()->SetVisible(isPresent);
  player.AvatarsContainer()->AvatarController()->SetCollisionState(isPresent);
}

}  // namespace

AbstractPlayerSpawner::AbstractPlayerSpawner(
    std::shared_ptr<core::IScreenFadeController> screenFade,
    std::shared_ptr<ICharactersStorage> charactersStorage, std::shared_ptr<IInputController> input)
    : _screenFade(std::move(screenFade)),
      _charactersStorage(std::move(charactersStorage)),
      _input(std::move(input)) {}

void AbstractPlayerSpawner::SpawnPlayer(Handle<IPlayer> player,
                                        const core::SpawnPointInfo& spawnPoint,
                                        bool invulnerability) {
  // The handle is dereferenced at once, so the player must exist when this is called. The fade
  // path checks it again later.
  Spawn(*player, spawnPoint, false, invulnerability);
}

void AbstractPlayerSpawner::SpawnPlayerAirdrop(Handle<IPlayer> player,
                                               const core::SpawnPointInfo& spawnPoint) {
  // An airdrop never starts invulnerability, so the caller has no such choice to make.
  Spawn(*player, spawnPoint, true, false);
}

void AbstractPlayerSpawner::SpawnPlayerWithFade(Handle<IPlayer> player,
                                                const core::SpawnPointInfo& spawnPoint,
                                                bool invulnerability, Delegate<> onSpawned) {
  // Locked before the fade begins, so the player can't act while the screen darkens. `Spawn` lifts
  // the lock as its last step.
  _input->SetInputLockState(true);
  SetHudShown(false);
  SetPresent(*player, false);
  // The callback can run after this method has returned, so it copies the handle, the spawn point
  // and the delegate. Capturing `spawnPoint` by reference could leave it pointing at an object
  // that is gone.
  _screenFade->BeginFastFade({this, [=, this] {
                                // Both answers may have changed during the fade: the player may
                                // have been removed, or the round may have ended.
                                if (player && IsSpawnStillWanted()) {
                                  // Runs before `Spawn`, whose release of the input lock therefore
                                  // has the last word over a lock set here.
                                  onSpawned();
                                  SpawnBehindFade(*player, spawnPoint, invulnerability);
                                }
                              }});
}

void AbstractPlayerSpawner::SpawnBehindFade(IPlayer& player, const core::SpawnPointInfo& spawnPoint,
                                            bool invulnerability) {
  Spawn(player, spawnPoint, false, invulnerability);
  // There may be no weapon in hand. If there is one, its aim is dropped so that the player doesn't
  // return still aiming.
  if (const auto weapon = player.WeaponsContainer()->CurrentWeapon()) {
    weapon->AimBehavior()->StopAim();
  }
  // The HUD comes back while the screen is still black, so it is in place when the picture
  // returns.
  SetHudShown(true);
  _screenFade->FinishFastFade(nullptr);
}

void AbstractPlayerSpawner::Spawn(IPlayer& player, const core::SpawnPointInfo& spawnPoint,
                                  bool isAirdropSpawn, bool invulnerability) {
  const auto model = player.Model();
  model->SetPosition(spawnPoint.Position, true);
  // The spawn point's rotation is converted because the avatar controller takes Euler angles.
  player.AvatarsContainer()->AvatarController()->SetRotation(ToEuler(spawnPoint.Rotation));
  // Filled before `Spawn()`, so whatever that call starts finds full health. With a maximum of
  // 100, a player at 0 or at 37 goes to 100.
  model->SetHp(model->MaxHp());
  player.Spawn();
  // Passes the invulnerability flag on as well, since the call below starts it on this client's
  // player only.
  Announce(player, isAirdropSpawn, invulnerability);
  if (invulnerability) {
    player.StartInvulnerability();
  }
  ShowRemotePlayers();
  // Clears the lock on every path, including the two that did not set it themselves.
  _input->SetInputLockState(false);
}

// Those who spawned before this client came have not said so since.
void AbstractPlayerSpawner::ShowRemotePlayers() const {
  for (const auto& player : _charactersStorage->GetPlayers()) {
    if (!player->IsLocalPlayer()) {
      SetPresent(*player, true);
      player->AvatarAnimationController()->OnWeaponChange();
    }
  }
}

PlayerSpawnerBehaviorBase::PlayerSpawnerBehaviorBase(
    std::shared_ptr<core::IScreenFadeController> screenFade,
    std::shared_ptr<ICharactersStorage> charactersStorage, std::shared_ptr<IInputController> input)
    : AbstractPlayerSpawner(screenFade, charactersStorage, input) {}

PlayerSpawnerBehaviorGame::PlayerSpawnerBehaviorGame(
    std::shared_ptr<IGameRoundLandingAreaController> landingAreaRound,
    std::shared_ptr<IGameRoundController> round,
    std::shared_ptr<core::IScreenFadeController> screenFade,
    std::shared_ptr<ICharactersStorage> charactersStorage, std::shared_ptr<IInputController> input,
    std::shared_ptr<IHudController> hud)
    : AbstractPlayerSpawner(screenFade, charactersStorage, input),
      _landingAreaRound(std::move(landingAreaRound)),
      _round(std::move(round)),
      _hud(std::move(hud)) {}

// Either round is enough. During the landing round alone the spawn goes ahead; with both over, the
// fade's callback does nothing.
bool PlayerSpawnerBehaviorGame::IsSpawnStillWanted() const {
  return _round->RoundInProgress() || _landingAreaRound->RoundInProgress();
}

void PlayerSpawnerBehaviorGame::SetHudShown(bool isShown) {
  isShown ? _hud->ActivateHudRoot() : _hud->DeactivateHudRoot();
}

void PlayerSpawnerBehaviorGame::Announce(IPlayer& player, bool isAirdropSpawn,
                                         bool invulnerability) {
  // Sent to the others only, as this client has just done the spawn itself. The receiver reads the
  // flags by position: an airdrop sends true, then false.
  player.NetworkContainer()->NetworkRpcController()->RPC(
      RpcOnPlayerSpawnName, services::ERPCTargets::Others, {isAirdropSpawn, invulnerability});
}

}  // namespace ringfall::game
