/*
 * Takes the local player out of the match at death and brings it back at a respawn. Going out, the
 * windows close, the death is applied and sent to the other clients, and then the HUD, the
 * controls, the avatar and the weapons are switched off. Coming back, the player is spawned first
 * and gets controls and HUD last. The two halves share no state here; they act on the same player
 * and container.
 */
#include "game/modes/states/player_death.h"

#include "game/characters/avatar/avatars_container.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/network/rpc_names.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_spawner.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/aiming/aim_behavior.h"
#include "game/inventory/weapons/weapon.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/modes/game_window_type.h"
#include "services/network/objects/network_container.h"

namespace ringfall::game {
namespace {

// A player without a network object tells nobody. With the death goes the room-clock time when the
// bullet that brought it about was fired, or a negative one when none did.
void SendPlayerDie(const IPlayer& player, EHitType hitType, EDamageType damageType,
                   EWeaponType weaponType, int damageOwnerId, int weaponId,
                   const std::vector<int>& assists) {
  const double shotTime = player.AvatarHittingController()->ShotBeingTaken().value_or(-1);
  if (const auto rpc = player.NetworkContainer()->NetworkRpcController()) {
    // The enums travel as plain ints, so the order of these arguments and the numeric values of
    // the enumerators are part of what clients must agree on.
    rpc->RPC(RpcOnPlayerDieName, services::ERPCTargets::All,
             {static_cast<int>(weaponType), static_cast<int>(hitType), static_cast<int>(damageType),
              damageOwnerId, weaponId, assists, shotTime});
  }
}

}  // namespace

void TakeOutOfPlay(Container& container, IPlayer& player, EHitType hitType, EDamageType damageType,
                   EWeaponType weaponType, int damageOwnerId, int weaponId,
                   const std::vector<int>& assists) {
  container.Resolve<IGameWindowFsm>()->Advance(EGameWindowType::NothingWindow);
  player.Die();
  // Sent while the death is being handled, because the shot time is read from the hit in progress
  // at this moment.
  SendPlayerDie(player, hitType, damageType, weaponType, damageOwnerId, weaponId, assists);
  container.Resolve<IHudController>()->DeactivateHudRoot();
  container.Resolve<IInputController>()->SetInputLockState(true);
  const auto avatar = player.AvatarsContainer()->AvatarController();
  avatar->SetVisible(false);
  // The avatar is hidden, not destroyed, so its collision has to be switched off separately.
  avatar->SetCollisionState(false);
  player.WeaponsContainer()->SetWeaponsVisibleState(false);
}

// Other kinds of damage skip the lookup, so weaponId need not name a weapon for them.
WeaponDataPtr KillingWeapon(Container& container, EDamageType damageType, int weaponId) {
  return damageType == EDamageType::Weapon
             ? container.Resolve<IWeaponDataProvider>()->FindWeaponDataById(weaponId)
             : nullptr;
}

void ReturnToPlay(Container& container, const std::shared_ptr<IPlayer>& player,
                  const core::SpawnPointInfo& point, bool invulnerability) {
  container.Resolve<IPlayerSpawnerBehavior>()->SpawnPlayer(player, point, invulnerability);
  // Ends any aiming carried over from before the death. There may be no current weapon, hence the
  // check.
  if (const auto weapon = player->WeaponsContainer()->CurrentWeapon()) {
    weapon->AimBehavior()->StopAim();
  }
  // Controls and HUD return only after the spawn, so the player cannot act before standing at the
  // new point.
  container.Resolve<IInputController>()->SetInputLockState(false);
  container.Resolve<IHudController>()->ActivateHudRoot();
}

}  // namespace ringfall::game
