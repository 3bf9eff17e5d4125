#pragma once

#include "kestrel/support/math.h"

namespace ringfall::game {

class IBot;

// What every kind of bot does alike.

// How much of the remaining turn a bot makes in a second.
inline constexpr float LookAtSpeed = 10;

// Turns the body a frame's worth towards the point, and the weapon and the eyes all the way.
void TurnToPoint(IBot& bot, const Vec3& point, float deltaTime);
// The same, towards a point far off in this direction.
void TurnAlong(IBot& bot, const Vec3& direction, float deltaTime);

// It is not protected by a fresh spawn, and holds a weapon that is ready.
bool CanShoot(const IBot& bot);

}  // namespace ringfall::game
