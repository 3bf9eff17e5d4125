#pragma once

#include "assetgen/kit/picture.h"
#include "assetgen/worlds/land/terrain.h"

namespace assetgen::worlds {

inline constexpr Color kOpenSea = Hex(0x2b8fd0);
// The way sunlight travels: from the south-west, so that the sun is behind whoever looks north.
inline const vec3 kSunlight = glm::normalize(vec3(0.48f, -0.74f, 0.47f));

// A brush stroke on the ground.
struct Stroke {
  // Negative inside the stroke.
  float DistanceTo(vec2 place) const;

  vec2 From;
  vec2 To;
  float Width = 0;
  Color Paint;
  // Worn strokes have round ends and ragged edges; others are sharp rectangles.
  bool Worn = false;
  // Higher layers cover lower ones.
  int Layer = 0;
};

// The terrain's colours from above: grass, beach and shallows, the strokes, and the sun's shadows
// and the contact shadows of the scenery.
Picture PaintGround(const Terrain& terrain, std::vector<Stroke> strokes, const Mesh& scenery,
                    int pixels);

}  // namespace assetgen::worlds
