/*
 * Assembles the world that matches are played on from two islands, the large one and the waiting
 * islet. The relief fixes hills and level ground, the district builders place things on them, and
 * plants are strewn after that. Spawn points are searched for only then, on the finished islands.
 * Each island works in its own coordinates; the islet's are shifted by one common offset when
 * points and sites are recorded.
 */
#include "assetgen/worlds/places/game_island.h"
#include "assetgen/worlds/scenery/nature.h"
#include "assetgen/worlds/scenery/supplies.h"
#include "assetgen/worlds/world.h"

namespace assetgen::worlds {
namespace {

using namespace palette;

// Far enough for the two grids not to overlap: the main terrain reaches 199.95 from its centre and
// the airfield's 110, together 309.95, less than the 330 between them along x.
constexpr vec3 kAirfieldCenter(-330, 0, -270);

Relief GameRelief() {
  return {.Radius = 163,
          .CoastWidth = 42,
          .Plain = 3.2f,
          .Facet = 4.65f,
          .Hills = {{kMastHill, 34, 19},
                    {kRuinsHill, 25, 8},
                    {kMillHill, 26, 8},
                    {kLighthouseHill, 24, 10},
                    {{-14, 122}, 24, 11},
                    {{112, -38}, 20, 7},
                    {{-66, -108}, 22, 7},
                    {{-118, 28}, 18, 5}},
          .Terraces = {{{0, 0}, 66, kTownLevel},
                       {{50, -46}, 42, kTownLevel},
                       {{-46, -56}, 30, kTownLevel},
                       {{58, 14}, 18, kTownLevel},
                       {kForestCamp, 17, kTownLevel},
                       {kOutpost, 17, 3.5f},
                       {kMastHill, 12, 20},
                       {kRuinsHill, 11, 9.5f},
                       {kMillHill, 10, 10},
                       {kLighthouseHill, 12, 10}}};
}

void Plant(Island& island) {
  // StoneWall is listed twice and so makes up half of the choices. Scales {1, 1} keeps these props
  // at their built size.
  island.Strew({Sandbags(), CrateStack(), StoneWall(), StoneWall()},
               {.Radius = 100, .Count = 34, .Room = 7.5f, .Scales = {1, 1}});
  island.Strew(Boulders(), {.Radius = 150, .Count = 75, .Room = 7});
  island.Strew(Boulders(),
               {.Radius = 180, .Count = 36, .Heights = {-0.4f, 0.7f}, .Scales = {0.8f, 1.9f}});
  island.Strew(
      Pines(),
      {.Center = {-66, 72}, .Radius = 48, .Count = 105, .Room = 4, .Scales = {0.85f, 1.5f}});
  island.Strew(Pines(),
               {.Center = {4, 114}, .Radius = 36, .Count = 50, .Room = 4, .Scales = {0.85f, 1.4f}});
  island.Strew(Pines(), {.Center = {112, -34}, .Radius = 28, .Count = 30, .Room = 4});
  island.Strew(LeafyTrees(), {.Center = {82, 44}, .Radius = 30, .Count = 28, .Room = 5});
  island.Strew(LeafyTrees(), {.Center = {-62, -108}, .Radius = 28, .Count = 24, .Room = 5});
  island.Strew(LeafyTrees(), {.Radius = 150, .Count = 85, .Room = 5.5f});
  island.Strew({Palm()}, {.Radius = 175, .Count = 55, .Room = 4, .Heights = {0.5f, 1.5f}});
  island.Strew({FallenLog(), Stump()},
               {.Center = {-50, 76}, .Radius = 55, .Count = 18, .Room = 3.5f});
  island.Strew(Bushes(), {.Radius = 150, .Count = 230, .Room = 1.5f});
  island.FleckGrass(20000);
  island.Strew(GroundCover(), {.Radius = 150, .Count = 5600, .Room = 0.5f});
}

// Spawns crowd the middle of the island, so that a Deathmatch is one fight and not several.
void MarkSpawns(Node& points, const Island& island, const Island& airfield) {
  const auto players =
      FindSpots(island, {.Radius = 134, .Count = 140, .Spacing = 10.5f, .Thinning = 12});
  const auto loot = FindSpots(island,
                              {.Radius = 135,
                               .Count = 90,
                               .Spacing = 15,
                               .Thinning = 12,
                               .Room = {1.4f, 5},
                               .Avoid = players},
                              island.LootSpots());
  // Each search avoids the points found before it: loot keeps clear of players, and barrels of
  // both. The copy leaves players intact for its own set below.
  std::vector<vec3> taken = players;
  taken.insert(taken.end(), loot.begin(), loot.end());
  MarkSet(points, "Player", island, players);
  MarkSet(points, "DropItem", island, loot);
  MarkSet(points, "Barrel", island,
          FindSpots(island, {.Radius = 120,
                             .Count = 84,
                             .Spacing = 12,
                             .Thinning = 8,
                             .Room = {1.3f, 2.4f},
                             .Avoid = taken}));
  // These spots are in the airfield's coordinates, and the last argument moves them into the
  // world.
  MarkSet(points, "LandingArea", airfield,
          FindSpots(airfield, {.Radius = 50, .Count = 32, .Spacing = 10.2f}), kAirfieldCenter);
}

}  // namespace

World GameWorld() {
  Island island(GameRelief(), 2048);
  BuildVillage(island);
  BuildYard(island);
  BuildFarm(island);
  BuildOutskirts(island);
  Plant(island);
  Island airfield = Airfield();

  World world{.Name = "Game",
              .Backdrop = Horizon(400, {20, 105, 165, 300}),
              .HostsMatches = true,
              .PostcardFocus = {10, 6, -8},
              .PostcardWidth = 190};
  MarkSpawns(world.Points, island, airfield);
  MarkIntroViews(world.Points, {{{-48, 26, -62}, {0, 8, 0}},
                                {{86, 27, -88}, {35, 8, -30}},
                                {{-74, 17, -4}, {0, 9, 2}},
                                {{62, 28, 66}, {0, 6, 0}}});
  // The ground height is asked for in airfield coordinates and the offset added after, which puts
  // the point at x = -324, z = -316.
  MarkMatch(world.Points, island.Land(), kAirfieldCenter + airfield.OnGround({6, -46}));
  // Both islands are given away from here on, so all marking has to be done by now.
  world.Sites.push_back({std::move(island)});
  world.Sites.push_back({std::move(airfield), kAirfieldCenter});
  return world;
}

}  // namespace assetgen::worlds
