#pragma once

#include "kestrel/support/container.h"

namespace ringfall::game {

// Fills the training ground: a bot on every stand point, one armed bot in the area, and a bot on
// every way. For the room's master alone.
void CreateTrainingBots(Container& container);

}  // namespace ringfall::game
