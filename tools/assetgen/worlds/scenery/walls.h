#pragma once

#include "assetgen/worlds/land/prop.h"

namespace assetgen::worlds {

// A doorway, or a window if it has a sill. `Center` is measured from the middle of its wall.
struct Opening {
  float Center = 0;
  float Width = 0;
  float Sill = 0;
  float Top = 0;
};

Opening Doorway(float center);
Opening Window(float center);

struct WallColors {
  Color Outside;
  Color Inside;
  Color Frames;
};

// Four walls and a floor. Openings are listed by rising `Center`, with each wall seen as a front.
struct Room {
  vec3 Size;
  WallColors Colors;
  Color Floor;
  std::vector<Opening> Front;
  std::vector<Opening> Back;
  std::vector<Opening> Sides;
};

Prop Walls(const Room& room);
// The ridge runs along x; `size` is that of the walls below, with y the roof's rise.
Prop GableRoof(vec3 size, float eavesHeight, Color tiles, Color gables);
// A glazed window to stick on a wall that faces +z.
Mesh Glazing(vec3 center, vec2 size);

}  // namespace assetgen::worlds
