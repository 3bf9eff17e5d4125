#pragma once

#include <string>
#include <vector>

#include "assetgen/media/sounds/signal.h"

namespace assetgen {

struct Effect {
  std::string Path;  // As a resource: no extension.
  Signal Sound;
};

// Shots, reloads, hits and explosions.
std::vector<Effect> WeaponEffects();
// The interface, the body and the flight.
std::vector<Effect> WorldEffects();

// The pieces that most effects are built from.
Signal Thump(float fromHertz, float toHertz, float decay);
Signal Puff(float hertz, float decay, uint32_t seed);
Signal Swish(float seconds, float fromHertz, float toHertz, uint32_t seed);

// Levels a sound that plays once, and makes it start and end in silence.
Signal OneShot(Signal sound, float peak);

}  // namespace assetgen
