#pragma once

#include "kestrel/support/enum.h"

namespace ringfall::game {

// `Default` is the fists; `None` stands in where an event carries no weapon.
KESTREL_ENUM(EWeaponType, None, Default, Melee, Pistol, Shotgun, Sniper, Rifle, SubmashineGun,
             MashineGun);

}  // namespace ringfall::game
