#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace ringfall {

// Seconds in the background, after which a game with the options below has lost its match.
inline constexpr float kPauseThatDisconnects = 3;

// A game that goes straight into a Deathmatch of this length, with bots up to this many characters.
app::GameOptions DeathmatchOptions(float seconds, int characters = 1);

// Waits until the match's scene runs and the player stands in it.
void WaitUntilPlaying(drive::Driver& driver);

int SoftCurrency(drive::Driver& driver);

// The parameters of each event of this name in the game's analytics file, oldest first.
std::vector<Json> ReportedEvents(drive::Driver& driver, std::string_view name);

}  // namespace ringfall
