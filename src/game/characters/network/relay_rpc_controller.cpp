/*
 * Replays on a player's copy what its owner did: shots, reloads, deaths and spawns. Wake binds the
 * four handlers by name to the object's network view, and RPC sends through that same view. Each
 * handler first asks IsFromRemoteOwner, and only then passes the call on to the weapon or the
 * player. A call that fails the check, or that the copy cannot carry out, is dropped without an
 * answer.
 */
#include "game/characters/network/relay_rpc_controller.h"

#include <cmath>

#include "game/characters/avatar/avatars_container.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/character_model.h"
#include "game/characters/network/rpc_names.h"
#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/animator/weapon_animator.h"
#include "game/inventory/weapons/weapon.h"
#include "game/modes/landing/parachute.h"
#include "services/network/objects/network_view.h"

namespace ringfall::game {

void RelayRPCController::Wake() {
  _networkView = services::NetworkView::Of(Object());
  _networkView->AddRpcMethod(RpcOnWeaponShotName, this, &RelayRPCController::OnWeaponShot);
  _networkView->AddRpcMethod(RpcOnPlayerReloadName, this, &RelayRPCController::OnPlayerReload);
  _networkView->AddRpcMethod(RpcOnPlayerDieName, this, &RelayRPCController::OnPlayerDie);
  _networkView->AddRpcMethod(RpcOnPlayerSpawnName, this, &RelayRPCController::OnPlayerSpawn);
}

void RelayRPCController::RPC(const std::string& rpcName, services::ERPCTargets targets,
                             services::NetworkValues parameters) {
  _networkView->RPC(rpcName, targets, std::move(parameters));
}

void RelayRPCController::OnWeaponShot(const Vec3& position, const Vec3& direction, double shotTime,
                                      const MessageInfo& info) {
  // A copy that holds no weapon drops the shot; the weapon is asked for only after HasWeapon, so
  // CurrentWeapon is not reached without one.
  if (IsFromRemoteOwner(info) && _player->WeaponsContainer()->HasWeapon()) {
    _player->WeaponsContainer()->CurrentWeapon()->NetworkShot(position, direction, shotTime);
  }
}

void RelayRPCController::OnPlayerReload(const MessageInfo& info) {
  if (IsFromRemoteOwner(info) && _player->WeaponsContainer()->HasWeapon()) {
    _player->WeaponsContainer()->CurrentWeapon()->WeaponAnimatorController()->Reload();
  }
}

// The killer's bullets fired no later than the one that killed, still on their way, hit the copy
// all the same.
void RelayRPCController::OnPlayerDie(int weaponType, int hitType, int damageType, int damageOwnerId,
                                     int weaponId, const std::vector<int>& assistsIds,
                                     double shotTime, const MessageInfo& info) {
  // The numbers come off the network, so each is turned into an optional enum first. One unknown
  // number drops the whole death, and the copy stays as it was.
  const auto weapon = EnumFromNumber<EWeaponType>(weaponType);
  const auto hit = EnumFromNumber<EHitType>(hitType);
  const auto damage = EnumFromNumber<EDamageType>(damageType);
  if (IsFromRemoteOwner(info) && weapon && hit && damage) {
    // The killing shot is noted before Die, whose OnDie listeners may end up asking about it. A
    // time that is negative or not finite is passed on as null, while 12.5 goes through as it is.
    _player->AvatarHittingController()->SetKillingShot(
        damageOwnerId,
        std::isfinite(shotTime) && shotTime >= 0 ? std::optional(shotTime) : std::nullopt);
    _player->Model()->RaiseDieEvent(*hit, *weapon, *damage, damageOwnerId, weaponId, assistsIds);
    _player->Die();
  }
}

void RelayRPCController::OnPlayerSpawn(bool isAirdropSpawn, bool invulnerability,
                                       const MessageInfo& info) {
  if (!IsFromRemoteOwner(info)) {
    return;
  }
  // The parachute is optional: without one, an airdrop spawn goes on as a plain spawn.
  const auto parachute = _player->AvatarsContainer()->ParachuteController();
  if (isAirdropSpawn && parachute) {
    parachute->InitializeAirdrop(kSecondsToOpenParachute);
  }
  if (invulnerability) {
    _player->StartInvulnerability();
  }
  // Comes last, since Player::Spawn raises OnSpawn: its listeners then find the parachute and the
  // invulnerability already set up.
  _player->Spawn();
}

// What this client sent itself, it has done already.
bool RelayRPCController::IsFromRemoteOwner(const MessageInfo& info) const {
  // The player is tested first because it stays null until SetPlayer, and calls can be bound in
  // Wake before that.
  return _player && !info.SenderIsLocal && info.SenderNumber == _networkView->OwnerNumber();
}

}  // namespace ringfall::game
