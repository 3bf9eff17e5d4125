#pragma once

#include <optional>

#include "kestrel/support/math.h"

namespace ringfall::game {

// Seconds since the server stamped a message, as it passed it on. Null for a stamp too far from now
// to be believed. Times are seconds of the room's clock, which wraps.
std::optional<float> SampleAge(double timestamp, double now);

// Seconds there and back between this client and the server, as this client last measured them.
// Each way is taken as half.
float RoundTrip();

// Seconds from now until a shot fired now reaches its victim on the victim's client, `roundTrip`
// seconds away through the server as this client is, `distance` metres from this client's camera.
// That client replays the shot as if it had flown from the moment it was fired, so it is the longer
// of the way there and the flight.
float ShotTime(float distance, float roundTrip);
// The same, from here to a copy at that position, over this client's connection.
float ShotTime(const Vec3& position);

// How far a copy stands ahead of its owner's sample after that many seconds: at no more than a
// runner's speed, and for no longer than a second, so that no sample throws it across the map.
Vec3 Lead(const Vec3& velocity, float seconds);
// Metres a second at which that lead grows after that many seconds.
Vec3 LeadVelocity(const Vec3& velocity, float seconds);

}  // namespace ringfall::game
