#pragma once

#include "assetgen/worlds/land/prop.h"

namespace assetgen::worlds {

// Furnishings of camps and streets.
Prop Tent(Color canvas);
Prop Campfire();
Prop Flagpole(Color cloth);
Prop StreetLamp();
Prop Bench();
Prop MarketStall(Color stripes);
Prop Parasol(Color stripes);
Prop CropRow(Color crop);
// A bull's-eye on legs.
Prop TargetBoard();
// Pennants that hang between two points.
Prop Bunting(vec3 from, vec3 to);
// A striped roof that slopes down towards +z; its high edge is at the origin.
Mesh Awning(vec2 size, Color stripes);
// Rings facing +z.
Mesh BullsEye(float radius);

}  // namespace assetgen::worlds
