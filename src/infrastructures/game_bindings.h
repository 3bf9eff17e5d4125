#pragma once

#include "kestrel/support/container.h"

namespace ringfall::core {

struct GameSoloBehaviorStorage;

// Which class serves each interface in a match, whatever its mode.
void BindGameServices(Container& container);

// Pairs a match's logic objects with the scene's views.
void ConnectGameViews(Container& container, const GameSoloBehaviorStorage& storage);

}  // namespace ringfall::core
