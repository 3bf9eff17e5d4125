#pragma once

#include "assetgen/kit/model.h"
#include "assetgen/kit/output.h"

namespace assetgen {

Model Airplane();
Model Parachute();

// Tracers, the shell, and the bursts of hits and explosions.
void WriteEffects(const Output& output);
// Ammunition, aid kits and armor.
void WriteItemIcons(const Output& output);

}  // namespace assetgen
