/*
 * Builds the shooting range: five lanes with a firing point at one end, a cover course on one side
 * and a mock street on the other. The builders share the lane constants and one ground level, so
 * scenery, targets and marked points line up. Plants follow, and then the points are marked; the
 * places where bots stand and walk are collected first, so that the later search for barrel spots
 * can avoid them. The island is moved into the world once all points are set.
 */
#include "assetgen/worlds/scenery/buildings.h"
#include "assetgen/worlds/scenery/camp.h"
#include "assetgen/worlds/scenery/landmarks.h"
#include "assetgen/worlds/scenery/nature.h"
#include "assetgen/worlds/scenery/supplies.h"
#include "assetgen/worlds/world.h"

namespace assetgen::worlds {
namespace {

using namespace palette;

constexpr float kRangeLevel = 2;
constexpr int kLanes = 5;
constexpr float kLaneWidth = 7;
// Half of 5 * 7 = 35, so the lanes span x = -17.5 to 17.5, and LaneCenter gives -14, -7, 0, 7 and
// 14.
constexpr float kRangeHalfWidth = kLanes * kLaneWidth / 2;
constexpr float kFiringLine = -28;
constexpr float kButts = 32;
constexpr float kBackpackLine = -35;
constexpr int kBackpacks = 9;
// The first three points stay empty, as no gun is of their weapon types.
constexpr float kMiddleBackpack = 5.5f;
constexpr vec2 kCourse(41, -4);

float LaneCenter(int lane) {
  return (lane + 0.5f) * kLaneWidth - kRangeHalfWidth;
}

void BuildLanes(Island& island) {
  constexpr Color kLaneColors[kLanes] = {kBlue, kTeal, kOrange, kPurple, kRed};
  for (int lane = 0; lane < kLanes; ++lane) {
    const float x = LaneCenter(lane);
    // The extra 0.4 of width makes neighbouring lanes overlap, so no gap is left between them; the
    // alternating shade tells them apart.
    island.Paint({{x, kFiringLine},
                  {x, kButts + 3},
                  kLaneWidth + 0.4f,
                  Island::kDirt.Shade(lane % 2 ? 1.06f : 0.98f)});
    island.Row({.Near = Plane({10, 0.16f}, kWhite).At({0, 0.03f, kLaneWidth / 2}).Around(2)},
               {x, kFiringLine}, {x, kButts}, 10);
    for (float z = kFiringLine + 3; z < kButts; z += 5) {
      island.Fleck({x, z}, kLaneWidth / 2, 8);
    }
    island.Put({.Near = Slab({0, 0, -1.5f}, {kLaneWidth - 2, 0.05f, 2.6f}, kLaneColors[lane])},
               {x, kFiringLine});
    island.Pave({x, kFiringLine - 1.5f}, {kLaneWidth - 2.5f, 2}, kLaneColors[lane],
                Island::kMarkings);
    island.Put(Sandbags(), {x, kFiringLine + 0.6f}, 0, 0.85f);
    island.Put(TargetBoard(), {x, kButts}, 180, 1.6f);
  }
  island.Row(ConcreteWall(), {-21, kButts + 3}, {21, kButts + 3}, 3);
  // Lines across the range every 10 from the firing line: z = -18, -8, 2, 12 and 22. The loop
  // stops before 32, where the targets stand.
  for (float z = kFiringLine + 10; z < kButts; z += 10) {
    island.Put({.Near = Plane({2 * kRangeHalfWidth, 0.25f}, kWhite).At({0, 0.03f, 0})}, {0, z});
    island.Put(ConcreteBarrier(), {-kRangeHalfWidth - 1, z}, 90);
    island.Put(ConcreteBarrier(), {kRangeHalfWidth + 1, z}, 90);
  }
  island.Put(TargetBoard(), {LaneCenter(0), -12}, 180);
  island.Put(TargetBoard(), {LaneCenter(4), 4}, 180);
  island.Put(CrateStack(), {LaneCenter(1) - 2, 4}, 170);
  island.Put(HayBale(), {LaneCenter(3) - 3, 7}, 20);
  island.Put(TyreStack(), {LaneCenter(1) + 3.5f, -19});
}

void BuildFiringPoint(Island& island) {
  // The floor runs from z = -45 to -28 and so ends exactly at the firing line; its centre has to
  // move along with kFiringLine.
  island.Slabs({0, -36.5f}, {2 * kRangeHalfWidth + 4, 17}, 2);
  for (int post = 0; post <= kLanes; ++post) {
    const vec2 place(post * kLaneWidth - kRangeHalfWidth, kFiringLine);
    island.Put(StreetLamp(), place);
    if (post < kLanes) {
      island.Put(Bunting({0, 4.1f, 0}, {kLaneWidth, 4.1f, 0}), place);
    }
  }
  island.Put(Watchtower(), {-25, -26}, 20);
  island.Put(Tent(kOlive.Shade(1.2f)), {-25, -42}, 70);
  island.Put(Truck(kOlive), {25, -41}, 340);
  island.Put(Flagpole(kRed), {-21, kButts});
  island.Put(Flagpole(kRed), {21, kButts});
}

// A wall of containers keeps the roaming bot's fire away from the lanes.
void BuildCoverCourse(Island& island) {
  island.Clearing(kCourse, 17);
  island.Track({{19, -34}, {34, -32}, kCourse}, 3.4f);
  float z = -24;
  for (const Color color : {kBlue, kOrange, kTeal, kRed, kGold, kBlue}) {
    // Six containers, 7.05 apart from z = -24 to 11.25, stand between the lanes, which end at x =
    // 17.5, and the course clearing, which begins at 41 - 17 = 24.
    island.Put(Container(color), {23, z}, 90);
    z += 7.05f;
  }
  const Prop cover[] = {Sandbags(), CrateStack(), ConcreteWall(), ConcreteBarrier()};
  for (int i = 0; i < 12; ++i) {
    // Steps of 137.5 degrees, the golden angle, spread the pieces without forming spokes. The
    // distance grows from 4 to 15 and stays inside the clearing of 17.
    island.Put(cover[i % 4], kCourse + Heading(i * 137.5f) * (4 + i * 1.0f), i * 50);
  }
}

void BuildMockStreet(Island& island) {
  island.Track({{-19, -34}, {-36, -30}, {-36, 26}}, 4);
  island.Put(Cottage(kConcrete.Shade(1.2f), kOrange), {-46, -12}, 90);
  island.Put(Cabin(kTan, kOlive), {-46, 6}, 90);
  island.Put(Cabin(kSilver, kBlue), {-27, 0}, 270);
  island.Put(Car(kRed), {-35, -6}, 15);
  island.Put(WaterTower(), {-34, 32});
}

void Plant(Island& island) {
  // A lowest height of 2.3 keeps the pines off the level range at 2; 100 is above any ground here
  // and so sets no upper limit.
  island.Strew(
      Pines(),
      {.Center = {0, 62}, .Radius = 40, .Count = 70, .Room = 3.6f, .Heights = {2.3f, 100}});
  island.Strew(LeafyTrees(), {.Radius = 80, .Count = 36, .Room = 7});
  island.Strew({Palm()}, {.Radius = 98, .Count = 26, .Room = 5, .Heights = {0.4f, 1.4f}});
  island.Strew(Boulders(), {.Radius = 98, .Count = 26, .Room = 7, .Heights = {-0.4f, 100}});
  island.Strew(Bushes(), {.Radius = 80, .Count = 70});
  island.FleckGrass(7000);
  island.Strew(GroundCover(), {.Radius = 72, .Count = 1800, .Room = 0.5f});
}

// Marks where the bots stand and walk, and returns those places.
std::vector<vec3> MarkTargets(Node& points, const Island& island) {
  std::vector<vec3> taken;
  Node& stands = points.Add("StandPoints");
  for (const vec2& place :
       {vec2(0, -16), vec2(-7, -12), vec2(7, -14), vec2(14, -19), vec2(-14, 6), vec2(7, 26)}) {
    taken.push_back(island.OnGround(place));
    Mark(stands, fmt::format("Stand{}", taken.size()), taken.back(), 180);
  }
  Node& ways = points.Add("Ways");
  for (const float nearest : {-6, 12}) {
    Node& group = ways.Add(fmt::format("Group{}", ways.Children.size() + 1));
    for (const int side : {-1, 1}) {
      Node& way = group.Add(fmt::format("Way{}", group.Children.size() + 1));
      // The ways lie at z = -6, -2, 12 and 16, as side = -1 adds nothing and side = 1 adds 4. The
      // two in a group run in opposite directions, and both ends of a way face along it towards
      // each other.
      const float z = nearest + 2 * (side + 1);
      Mark(way, "Start", island.OnGround({side * 11, z}), -side * 90);
      Mark(way, "Finish", island.OnGround({-side * 11, z}), side * 90);
      for (int x = -12; x <= 12; x += 3) {
        // The whole line is reserved, not just its ends: nine points from x = -12 to 12, one unit
        // beyond each end.
        taken.emplace_back(x, kRangeLevel, z);
      }
    }
  }
  return taken;
}

void MarkSpawns(Node& points, const Island& island) {
  std::vector<vec3> taken = MarkTargets(points, island);
  std::vector<vec3> backpacks;
  for (int i = 0; i < kBackpacks; ++i) {
    // Subtracting 5.5 centres the last six of the nine on x = 0, from -8 to 8; the first three
    // carry on to -17.6.
    backpacks.push_back(island.OnGround({(i - kMiddleBackpack) * 3.2f, kBackpackLine}));
  }
  const vec3 spawn = island.OnGround({0, -43});
  const auto area = FindSpots(island, {.Center = kCourse, .Radius = 16, .Count = 10, .Spacing = 6});
  taken.insert(taken.end(), area.begin(), area.end());
  Mark(points, "PlayerPoint", spawn);
  MarkSet(points, "Player", island, {spawn});
  MarkSet(points, "LandingArea", island, {spawn});
  MarkSet(points, "DropItem", island, backpacks);
  MarkSet(points, "Area", island, area);
  // This circle reaches only to z = 28 - 52 = -24. The backpacks at -35 and the spawn at -43 lie
  // outside it, so they need not be in taken.
  MarkSet(points, "Barrel", island,
          FindSpots(island,
                    {.Center = {0, 28}, .Radius = 52, .Count = 64, .Spacing = 8, .Avoid = taken}));
}

}  // namespace

World PolygonWorld() {
  // Facet is not given and keeps its default of 4. The overlapping terraces share one level, so
  // the range, course and street join without a step.
  Island island({.Radius = 92,
                 .CoastWidth = 24,
                 .Plain = 2.4f,
                 .Hills = {{{-22, 64}, 20, 12}, {{24, 62}, 18, 9}},
                 .Terraces = {{{0, -12}, 48, kRangeLevel},
                              {{0, 20}, 30, kRangeLevel},
                              {kCourse, 21, kRangeLevel},
                              {{-42, 0}, 21, kRangeLevel}}},
                1280);
  BuildLanes(island);
  BuildFiringPoint(island);
  BuildCoverCourse(island);
  BuildMockStreet(island);
  Plant(island);
  World world{.Name = "Polygon",
              .Backdrop = Horizon(300, {50, 130, 215, 305}),
              .HostsMatches = true,
              .PostcardFocus = {0, 3, -4},
              .PostcardWidth = 110};
  MarkSpawns(world.Points, island);
  MarkIntroViews(world.Points, {{{0, 17, -72}, {0, 4, 0}}, {{42, 20, -60}, {0, 4, 0}}});
  MarkMatch(world.Points, island.Land(), island.OnGround({0, -52}));
  world.Sites.push_back({std::move(island)});
  return world;
}

}  // namespace assetgen::worlds
