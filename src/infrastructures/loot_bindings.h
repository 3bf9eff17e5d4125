#pragma once

#include "kestrel/support/container.h"

namespace ringfall::core {

// For matches: backpacks, barrels and the take window. Loads the barrels' table.
void BindLoot(Container& container);

}  // namespace ringfall::core
