#pragma once

#include "kestrel/support/container.h"

// What Deathmatch and Survival do alike at the end, with the services of the match's container.
namespace ringfall::game {

// Credits the mode's reward, and tells the results window of it.
void PayReward(Container& container);

// Opens the results before their backdrop, and leaves the room.
void OpenResults(Container& container);

// Counts the game as finished, and leaves the scene.
void LeaveResults(Container& container);

}  // namespace ringfall::game
