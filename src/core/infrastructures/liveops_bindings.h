#pragma once

#include "kestrel/support/container.h"

namespace ringfall::core {

// A match only counts task progress, and keeps it.
void BindMatchLiveOps(Container& container);
void StartMatchLiveOps(Container& container);

}  // namespace ringfall::core
