#pragma once

#include "assetgen/kit/model.h"
#include "assetgen/worlds/land/island.h"

// Chooses and names a world's marked points, which docs/worlds.md lists.
namespace assetgen::worlds {

// Where to look for free, gentle, dry ground.
struct Search {
  vec2 Center;
  float Radius = 0;
  std::size_t Count = 0;
  // The least distance between two spots.
  float Spacing = 0;
  // What the spacing has grown by at the rim; it starts to grow halfway there.
  float Thinning = 0;
  // The least and the greatest distance to a solid prop.
  vec2 Room{1.5f, 1000};
  // Spots of other kinds, to keep a few steps from.
  std::vector<vec3> Avoid;
};

// Adds to `spots` until there are `search.Count`; throws if there is no room for so many.
std::vector<vec3> FindSpots(const Island& island, const Search& search,
                            std::vector<vec3> spots = {});

// The yaw with a free view that is nearest to the direction of `target`.
float OpenYaw(const Island& island, vec3 spot, vec2 target);

Node& Mark(Node& parent, std::string name, vec3 position, float yaw = 0);
Node& MarkView(Node& parent, std::string name, vec3 eye, vec3 target);
// A set named `kind` + "Points", whose points face the open ground towards the island's centre.
void MarkSet(Node& points, const std::string& kind, const Island& island,
             const std::vector<vec3>& spots, vec3 islandCenter = vec3(0));

struct View {
  vec3 Eye;
  vec3 Target;
};
void MarkIntroViews(Node& points, const std::vector<View>& views);

// What every match needs besides spawns: routes, drop area, zone, map corners and the results
// backdrop, whose character stands at `stage`.
void MarkMatch(Node& points, const Terrain& terrain, vec3 stage);

}  // namespace assetgen::worlds
