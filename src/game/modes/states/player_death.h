#pragma once

#include <vector>

#include "core/spawning/spawn_point_info.h"
#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_data.h"
#include "game/inventory/weapons/weapon_type.h"
#include "kestrel/support/container.h"

// What the modes do alike around the local player's death, with the services of the match's
// container.
namespace ringfall::game {

class IPlayer;

// Closes the windows, tells the other clients, hides the player and takes its HUD and its controls
// away. The last six arguments are those of its model's OnDie.
void TakeOutOfPlay(Container& container, IPlayer& player, EHitType hitType, EDamageType damageType,
                   EWeaponType weaponType, int damageOwnerId, int weaponId,
                   const std::vector<int>& assists);

// Null unless a weapon did the damage.
WeaponDataPtr KillingWeapon(Container& container, EDamageType damageType, int weaponId);

void ReturnToPlay(Container& container, const std::shared_ptr<IPlayer>& player,
                  const core::SpawnPointInfo& point, bool invulnerability);

}  // namespace ringfall::game
