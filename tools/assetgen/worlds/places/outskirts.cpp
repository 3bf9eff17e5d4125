/*
 * Furnishes the main island outside its town, and builds the separate islet with the airfield.
 * Tracks are laid first, then the hilltops, ruins, camps and harbour are filled in around shared
 * centre points, mostly as offsets from them. Those centres are also where the relief has its
 * terraces, so the offsets must stay small enough to remain on level ground. The airfield is built
 * around its own origin, and the caller shifts it into place.
 */
#include "assetgen/worlds/places/game_island.h"
#include "assetgen/worlds/scenery/buildings.h"
#include "assetgen/worlds/scenery/camp.h"
#include "assetgen/worlds/scenery/landmarks.h"
#include "assetgen/worlds/scenery/nature.h"
#include "assetgen/worlds/scenery/supplies.h"

namespace assetgen::worlds {
namespace {

using namespace palette;

// Pier, boats, parasols and the end of the harbour track are all placed by this heading, so
// changing it moves the harbour as a whole.
constexpr float kHarbourYaw = 152;

void BuildRuins(Island& island) {
  island.Clearing(kRuinsHill, 9, Hex(0xd8ccaa));
  for (int i = 0; i < 9; ++i) {
    const float yaw = 220 + i * 40;
    // Nine steps of 40 degrees close the circle. Pieces 0, 3 and 6 are arches; for the rest, % is
    // applied before the addition, so i = 1 gives 1.4 + 3 = 4.4 and i = 4 gives 1.4.
    const Prop piece = i % 3 == 0 ? RuinedArch() : RuinedColumn(1.4f + i * 7 % 4);
    island.Put(piece, kRuinsHill + Heading(yaw) * 8.5f, yaw);
  }
  Prop altar = StoneWall();
  // This replaces the prop's own list, leaving a single spot at local z = 2.
  altar.LootSpots = {{0, 0, 2}};
  island.Put(altar, kRuinsHill, 40);
}

void BuildForestCamp(Island& island) {
  island.Clearing(kForestCamp, 8);
  island.Put(Campfire(), kForestCamp);
  island.Put(Tent(kOrange), kForestCamp + vec2(-6, 4), 125);
  island.Put(Cabin(kWood, kPine.Shade(1.3f)), kForestCamp + vec2(5, 8), 205);
  island.Put(FallenLog(), kForestCamp + vec2(-2, -3.5f), 25);
}

void BuildOutpost(Island& island) {
  island.Clearing(kOutpost, 12);
  island.Put(Watchtower(), kOutpost + vec2(8, 3), 10);
  island.Put(Tent(kOlive.Shade(1.15f)), kOutpost + vec2(-8, -4), 70);
  island.Put(CrateStack(), kOutpost + vec2(-1, -7), 10);
  island.Put(Flagpole(kRed), kOutpost + vec2(-5, 3));
  for (const float yaw : {-60, -35, 35, 110, 200}) {
    island.Put(Sandbags(), kOutpost + Heading(yaw) * 12.5f, yaw);
  }
}

void BuildHarbour(Island& island) {
  const Terrain& land = island.Land();
  // Negative distances are inland and positive ones out to sea: the pier is rooted 9 inland of the
  // waterline, while the boats lie at y = 0, 7 and 21 out.
  const vec2 root = land.Shore(kHarbourYaw, -9);
  island.PutAt(Pier(), island.OnGround(root) + vec3(0, 0.03f, 0), kHarbourYaw);
  island.PutAt(Boat(kRed), Raised(land.Shore(kHarbourYaw + 1.5f, 7), 0), kHarbourYaw + 8);
  island.PutAt(Boat(kBlue), Raised(land.Shore(kHarbourYaw - 7, 21), 0), 60);
  island.Put(CrateStack(), land.Shore(kHarbourYaw + 1.6f, -11), 60);
  float yaw = kHarbourYaw + 5;
  for (const Color color : {kRed, kBlue, kGold, kTeal}) {
    island.Put(Parasol(color), land.Shore(yaw, -5), yaw);
    yaw += 2.6f;
  }
}

// Tracks join where they share a point, so a shared point has to be changed in each list: (0, 61)
// and (-46, 100) both occur twice.
void LayTracks(Island& island) {
  island.Track({{-71, 0}, {-88, 2}, {-98, -10}, kMillHill}, 3.6f);
  island.Track({{71, 0}, {95, 2}, {104, 28}, kLighthouseHill}, 3.6f);
  island.Track({{0, 61}, {2, 78}, {26, 88}, kRuinsHill}, 3.2f);
  island.Track({{0, 61}, {-8, 84}, {-46, 100}, {-70, 98}, kMastHill}, 3.2f);
  island.Track({{-50, 4}, {-48, 28}, kForestCamp, {-62, 74}, {-46, 100}}, 2.4f);
  island.Track({{0, -71}, {2, -88}, kOutpost}, 3.6f);
  island.Track({{34, -71}, {36, -92}, {60, -110}, island.Land().Shore(kHarbourYaw, -14)}, 3.6f);
  island.Track({kMillHill, {-92, -48}, {-70, -52}, {-52, -40}}, 2.4f);
  island.Track({kRuinsHill, {72, 58}, {84, 36}, {100, 20}}, 2.4f);
}

}  // namespace

void BuildOutskirts(Island& island) {
  LayTracks(island);
  island.Put(Lighthouse(), kLighthouseHill + vec2(4, 3), 230);
  island.Put(Cabin(kWhite, kRed), kLighthouseHill + vec2(-5, 3), 170);
  island.Put(Windmill(), kMillHill + vec2(-4, 0), 100);
  island.Put(RadioMast(), kMastHill + vec2(-4, 0), 130);
  island.Put(Cabin(kSilver, kGunmetal.Shade(1.4f)), kMastHill + vec2(4, -3), 130);
  BuildRuins(island);
  BuildForestCamp(island);
  BuildOutpost(island);
  BuildHarbour(island);
}

Island Airfield() {
  Island island(
      {.Radius = 74, .CoastWidth = 22, .Plain = 2, .Facet = 5, .Terraces = {{{0, 0}, 52, 2}}},
      1024);
  // The centre line ends 50.4 from the middle, inside the terrace of radius 52, so it stays on
  // level ground.
  island.Paint({{-50, -6}, {50, -6}, 15, Island::kAsphalt, false, Island::kPaving + 1});
  island.Slabs({0, 16.5f}, {58, 30}, 4);
  island.Row({.Near = Plane({4, 0.5f}, kWhite).At({0, 0.03f, 0})}, {-40, -6}, {40, -6}, 8);
  // Seven bars 1.8 apart, starting at -5.4, end at 5.4 and are thus centred across the strip.
  const Prop threshold{
      .Near = Plane({5, 0.8f}, kWhite).At({0, 0.03f, -5.4f}).Repeated(7, {0, 0, 1.8f})};
  island.Put(threshold, {-46, -6});
  island.Put(threshold, {46, -6});
  island.Put(Hangar(), {-14, 34}, 180);
  island.Put(SmallPlane(kGold), {-14, 22}, 165);
  island.Put(SmallPlane(kRed), {16, 12}, 215);
  island.Put(ControlTower(), {12, 33}, 180);
  island.Put(Truck(kOlive), {27, 24}, 200);
  island.Put(Container(kBlue), {-32, 17}, 80);
  island.Put(Flagpole(kOrange), {4, 28});
  for (const float x : {-20, -8, 20}) {
    island.Put(Tent(kOlive.Shade(1.15f)), {x, -32}, -x);
    island.Put(CrateStack(), {x + 5, -27}, x * 3);
  }
  island.Strew({Palm()}, {.Radius = 80, .Count = 26, .Room = 5, .Heights = {0.5f, 1.7f}});
  island.Strew(Bushes(), {.Radius = 60, .Count = 24});
  island.FleckGrass(3000);
  island.Strew(GroundCover(), {.Radius = 60, .Count = 500, .Room = 0.5f});
  return island;
}

}  // namespace assetgen::worlds
