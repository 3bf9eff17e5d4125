#pragma once

#include "kestrel/support/enum.h"

namespace ringfall::game {

// Both travel as numbers in remote calls and bot records.
KESTREL_ENUM(EDamageType, Weapon, DeathArea, Barrel);
KESTREL_ENUM(EHitType, Normal, Headshot);

}  // namespace ringfall::game
