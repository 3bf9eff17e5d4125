#pragma once

#include "kestrel/support/container.h"

namespace ringfall::core {

struct BaseSoloBehaviorStorage;

// Which class serves each interface in the hub.
void BindBaseServices(Container& container);
// Pairs the hub's logic objects with the scene's views.
void ConnectBaseViews(Container& container, const BaseSoloBehaviorStorage& storage);

}  // namespace ringfall::core
