#pragma once

#include "assetgen/kit/output.h"
#include "assetgen/worlds/land/markers.h"

namespace assetgen::worlds {

// An island, and where its centre lies in the world.
struct Site {
  Island Ground;
  vec3 Center{0};
};

// Everything that is written for one scene.
struct World {
  std::string Name;
  // The first is at the origin, and is the one that the pictures show.
  std::vector<Site> Sites;
  // Out of reach: the islets on the horizon.
  Mesh Backdrop;
  Node Points{.Name = "Points"};
  // Whether it gets a navigation mesh.
  bool IsWalkable = true;
  // Matches need a waiting area and a map picture.
  bool HostsMatches = false;
  // What the map selector's picture shows; a width of 0 for no picture.
  vec3 PostcardFocus{0};
  float PostcardWidth = 0;
};

World BaseWorld();
World GameWorld();
World LobbyWorld();
World PolygonWorld();

void Write(const World& world, const Output& output);

}  // namespace assetgen::worlds
