#pragma once

// The remote calls on a player's object, with their parameters.
namespace ringfall::game {

// Vec3 position, Vec3 direction, double shotTime.
inline constexpr char RpcOnWeaponShotName[] = "OnWeaponShot";
inline constexpr char RpcOnPlayerReloadName[] = "OnPlayerReload";
// int weaponType, hitType, damageType, damageOwnerId, weaponId; std::vector<int> assistsIds.
inline constexpr char RpcOnPlayerDieName[] = "OnPlayerDie";
// bool isAirdropSpawn, bool invulnerability.
inline constexpr char RpcOnPlayerSpawnName[] = "OnPlayerSpawn";

}  // namespace ringfall::game
