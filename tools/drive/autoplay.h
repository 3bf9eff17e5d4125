#pragma once

#include "drive/driver.h"

namespace ringfall::drive {

// Plays a match of any mode by touch: jumps from the airplane, loots, seeks, aims, fires, heals and
// keeps inside the zone. It ends when the results open, the match is left, or the time is up.
void Autoplay(Driver& driver, std::optional<float> seconds = std::nullopt);

}  // namespace ringfall::drive
