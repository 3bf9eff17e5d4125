#pragma once

#include "assetgen/worlds/land/prop.h"

namespace assetgen::worlds {

Prop Pine(Color needles);
Prop LeafyTree(Color leaves, Color bark = palette::kLeather);
Prop Palm();
Prop Bush(Color leaves);
Prop Boulder(vec3 size);
Prop FallenLog();
Prop Stump();

// Kinds to strew.
std::vector<Prop> Pines();
std::vector<Prop> LeafyTrees();
std::vector<Prop> Bushes();
std::vector<Prop> Boulders();
// Tufts of grass, flowers and pebbles.
std::vector<Prop> GroundCover();

// Rocky islets `distance` metres away in the direction of each yaw.
Mesh Horizon(float distance, const std::vector<float>& isletYaws);

}  // namespace assetgen::worlds
