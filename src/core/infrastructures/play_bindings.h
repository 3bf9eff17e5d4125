#pragma once

#include "kestrel/support/container.h"

namespace ringfall::core {

// Binds what the hub and a match have in common: sound, overlays, controls, cameras and weapons.
void BindPlayServices(Container& container);

}  // namespace ringfall::core
