#pragma once

#include <optional>

#include "kestrel/scene/service.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

// Seconds since the server stamped a message, as it passed it on. Null for a stamp too far from now
// to be believed. Times are seconds of the room's clock, which wraps.
std::optional<float> SampleAge(double timestamp, double now);
// Seconds from one stamp to a later one, across the clock's wrap; negative for an earlier one.
double StampDifference(double later, double earlier);

// Seconds there and back between this client and the server, as this client last measured them.
// Each way is taken as half.
float RoundTrip();

// Seconds from now until a shot fired now at `speed` metres a second reaches its victim
// `distance` metres away. The victim's client judges the shot where the victim was as the bullet
// passed it, however late it hears of the shot, so the flight is all that counts.
float ShotTime(float distance, float speed);
// The same, for this client's player's firearm, from its muzzle, where the last shot left it, to a
// copy at that position.
float ShotTime(const Vec3& position);
// Where this client's player's shot left the firearm.
void SetShotOrigin(const Vec3& origin);
// Metres a second of the bullets that this client's player fires: those of the firearm that it took
// up or fired last, or a rifle's before any.
void SetShotSpeed(float speed);

// How far a copy stands ahead of its owner's sample after that many seconds: at no more than a
// runner's speed, and for no longer than a second, so that no sample throws it across the map.
Vec3 Lead(const Vec3& velocity, float seconds);
// Metres a second at which that lead grows after that many seconds.
Vec3 LeadVelocity(const Vec3& velocity, float seconds);
// Metres a second at which a copy that goes on at that velocity makes up the rest of its way to
// where it should stand: together under twice a runner's speed, so that a copy never leaps.
float CatchUpSpeed(const Vec3& velocity);

}  // namespace ringfall::game
