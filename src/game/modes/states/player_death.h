#pragma once

#include <vector>

#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_type.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class IPlayer;

// Tells the other clients that the local player has died. The arguments are those of its model's
// OnDie. A player without a network object tells nobody.
void SendPlayerDie(const IPlayer& player, EHitType hitType, EDamageType damageType,
                   EWeaponType weaponType, int damageOwnerId, int weaponId,
                   const std::vector<int>& assists);

// Hides the dead player, and takes its HUD and its controls away.
void TakeOutOfPlay(Container& container, const IPlayer& player);

}  // namespace ringfall::game
