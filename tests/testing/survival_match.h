#pragma once

#include "game/bots/bot_match.h"

namespace ringfall {

// A game whose Survival matches have this many characters, and this many seconds of waiting.
app::GameOptions SurvivalOptions(int characters, float waitingSeconds = 3);

// From the hub; returns when the player stands in the waiting area.
void EnterSurvival(drive::Driver& driver);

// Returns when the player, who is aboard or still waiting, has jumped at once and landed.
void JumpAndLand(drive::Driver& driver);

// Replaces the zone's steps in the next match: each waits this long, shrinks for as long to its
// share of the first diameter, and hurts by `damage`.
void SetZoneSteps(drive::Driver& driver, float firstWait, float seconds,
                  const std::vector<float>& shares, float damage);

// Neither weapons nor the zone hurt the local player from now on.
void ProtectPlayer(drive::Driver& driver);
// The player takes no more part in the match: unhurt, and back at `place`, such as the airfield.
void StandAside(drive::Driver& driver, const Vec3& place);

int AliveCount(drive::Driver& driver);
// What the open results window says.
int ShownPlace(drive::Driver& driver);
// In metres; infinite where there is no ground below.
float HeightOverGround(const game::ICharacter& character);

}  // namespace ringfall
