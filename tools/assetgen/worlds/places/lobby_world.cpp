/*
 * Builds the small island that surrounds a showcase: a podium at the centre, with the placed props
 * at positive z, away from the camera. The terrace, the showcase point and the camera all derive
 * from the stage level, so they move together. The island is moved into the world last, after the
 * props are on it.
 */
#include "assetgen/worlds/scenery/camp.h"
#include "assetgen/worlds/scenery/landmarks.h"
#include "assetgen/worlds/scenery/nature.h"
#include "assetgen/worlds/scenery/supplies.h"
#include "assetgen/worlds/world.h"

namespace assetgen::worlds {
namespace {

using namespace palette;

constexpr float kStageLevel = 1.6f;
constexpr float kPodiumHeight = 0.25f;

Prop Podium() {
  Prop podium;
  podium.Body(Cone(1.45f, 1.3f, kPodiumHeight, 16, kGunmetal.Shade(1.3f)));
  // The ring is lifted 0.01 over the podium's top so that the two surfaces do not coincide.
  podium.Glow = Ring(1.1f, 1.22f, 16, kGold).At({0, kPodiumHeight + 0.01f, 0});
  return podium;
}

}  // namespace

World LobbyWorld() {
  Island island({.Radius = 36,
                 .CoastWidth = 14,
                 .Plain = 1.8f,
                 .Facet = 2.5f,
                 .Hills = {{{-17, 17}, 9, 4}},
                 .Terraces = {{{0, 0}, 13, kStageLevel}}},
                768);
  island.Clearing({0, 0}, 3.2f);
  island.Track({{0, 0}, {2, 10}, {7, 18}, {8, 28}}, 2);
  island.Put(Podium(), {0, 0});
  island.Put(Tent(kOrange), {-6, 9}, 150);
  island.Put(CrateStack(), {4.6f, 6}, 200);
  island.Put(Sandbags(), {-3.6f, 3.4f}, 155);
  island.Put(Campfire(), {-2, 9});
  island.Put(SmallPlane(kGold), {11, 13}, 230);
  island.Put(Lighthouse(), {-4.5f, 29}, 180, 0.45f);
  island.Strew(Pines(), {.Center = {-17, 17}, .Radius = 10, .Count = 11, .Room = 2.8f});
  island.Strew({Palm()},
               {.Center = {16, 24}, .Radius = 9, .Count = 4, .Room = 3, .Heights = {0.3f, 3}});
  island.Strew(Bushes(), {.Center = {0, 14}, .Radius = 13, .Count = 10});
  island.FleckGrass(1500);
  island.Strew(GroundCover(), {.Center = {0, 6}, .Radius = 14, .Count = 260, .Room = 0.3f});

  World world{.Name = "Lobby", .Backdrop = Horizon(240, {14, 335}), .IsWalkable = false};
  const vec3 showcase(0, kStageLevel + kPodiumHeight, 0);
  Mark(world.Points, "Showcase", showcase, 180);
  // The camera stands at (0, 3.05, -4.4) and looks slightly down at (0, 2.85, 0). The showcase's
  // yaw of 180 turns it to face -z, towards the camera.
  MarkView(world.Points, "Camera", showcase + vec3(0, 1.2f, -4.4f), showcase + vec3(0, 1, 0));
  world.Sites.push_back({std::move(island)});
  return world;
}

}  // namespace assetgen::worlds
