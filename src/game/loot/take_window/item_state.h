#pragma once

#include "kestrel/support/enum.h"

namespace ringfall::game {

// Of a row in the take window. `DisabledSelected` is reserved by the auto-loot.
KESTREL_ENUM(EInventoryGroupBackpackItemState, Normal, Selected, Disabled, DisabledSelected);

}  // namespace ringfall::game
