#pragma once

#include "assetgen/worlds/land/island.h"

// Pictures of a whole island, drawn from its own geometry and its ground's picture.
namespace assetgen::worlds {

// Straight from above, north up, out to the terrain's reach.
Picture MapPicture(const Island& island, const Picture& ground);
// A bird's-eye view from the south of the `width` metres about `focus`.
Picture Postcard(const Island& island, const Picture& ground, vec3 focus, float width);

}  // namespace assetgen::worlds
