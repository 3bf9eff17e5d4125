#pragma once

#include "kestrel/support/container.h"

namespace ringfall::core {

// For matches: the bots' services and the parachutes. Loads the bots' tables, and so needs the
// resource provider bound.
void BindBots(Container& container);

}  // namespace ringfall::core
