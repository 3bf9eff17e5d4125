#pragma once

#include "kestrel/support/container.h"
#include "kestrel/support/json.h"

namespace ringfall::drive {

// What the `state` command prints, read from the current engine and its scene's container.
Json ReportState(Container& scene);

bool AreResultsOpen(Container& scene);

}  // namespace ringfall::drive
