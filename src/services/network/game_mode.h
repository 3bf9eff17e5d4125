/*
 * Names the modes that GameModeProvider switches on and off.
 */
#pragma once

#include "kestrel/support/enum.h"

namespace ringfall {

KESTREL_ENUM(EGameMode, Nothing, Deathmatch, Survival, Polygon);

}  // namespace ringfall
