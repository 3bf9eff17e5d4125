#pragma once

#include "assetgen/worlds/land/island.h"

// The districts of the island that matches are played on.
namespace assetgen::worlds {

// The height of the level ground that the village, the yard and the farm share.
inline constexpr float kTownLevel = 3;

inline constexpr vec2 kMastHill(-92, 82);
inline constexpr vec2 kRuinsHill(52, 78);
inline constexpr vec2 kMillHill(-104, -28);
inline constexpr vec2 kLighthouseHill(122, 52);
inline constexpr vec2 kForestCamp(-52, 50);
inline constexpr vec2 kOutpost(-8, -104);

void BuildVillage(Island& island);
void BuildYard(Island& island);
void BuildFarm(Island& island);
// Hilltops, camps, the harbour and the tracks between them.
void BuildOutskirts(Island& island);

// The waiting area: an islet of its own.
Island Airfield();

}  // namespace assetgen::worlds
