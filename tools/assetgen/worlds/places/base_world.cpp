/*
 * Builds the base island: a plaza with five venues around it, the surrounding camp, scattered
 * plants, and the named points that go with them. Each venue builder sets up a Venue, which turns
 * local coordinates into world ones and writes both to the island and to the tree of points. The
 * tree needs its "Zones" and "Titles" nodes before a venue looks them up. The island is moved into
 * the world at the very end, once nothing more has to read it.
 */
#include "assetgen/worlds/scenery/buildings.h"
#include "assetgen/worlds/scenery/camp.h"
#include "assetgen/worlds/scenery/landmarks.h"
#include "assetgen/worlds/scenery/nature.h"
#include "assetgen/worlds/scenery/signs.h"
#include "assetgen/worlds/scenery/supplies.h"
#include "assetgen/worlds/world.h"

namespace assetgen::worlds {
namespace {

using namespace palette;

// BaseWorld gives its terrace this same height, and venues and bunting are set at it without
// asking the ground. They therefore have to stay on the terrace, which reaches 26 from (0, -3).
constexpr float kCampLevel = 2;
constexpr vec2 kArrival(0, -15.5f);

constexpr vec2 kPlaza(0, -7);

// One of the camp's places, with its own axes: +z leads out of it, towards the arriving player.
class Venue {
 public:
  Venue(Island& island, Node& points, std::string name, vec2 place, float yaw)
      : _island(island), _points(points), _name(std::move(name)), _place(place), _yaw(yaw) {}

  vec3 ToWorld(vec3 local) const {
    // The offset is turned first and moved second. At yaw 180, local +z points to world -z, the
    // side on which players arrive.
    return Raised(_place, kCampLevel) + Euler({0, _yaw, 0}) * local;
  }
  void Put(const Prop& prop, vec3 local = vec3(0), float yaw = 0) {
    _island.PutAt(prop, ToWorld(local), _yaw + yaw);
  }
  Node& Point(Node& parent, std::string name, vec3 local, float yaw = 0) const {
    return Mark(parent, std::move(name), ToWorld(local), _yaw + yaw);
  }

  void Zone(float radius, Color color) {
    constexpr float kHeight = 3;
    Put(Pad(radius, color));
    Point(_points.Find("Zones"), _name, {0, kHeight / 2, 0}).Scale = {radius * 1.5f, kHeight,
                                                                      radius * 1.5f};
    _island.Clearing(_place, radius + 1.2f);
    // The track stops 9 short of the plaza's centre: from (-3.7, 7) it ends near (-2.3, 1.7). A
    // venue must not be placed exactly on kPlaza, as there would be no direction to normalise.
    _island.Track({_place, kPlaza + glm::normalize(_place - kPlaza) * 9.0f}, 3);
  }

  // A sign on two pillars, whose board is centred on `local`.
  void Signpost(vec3 local, vec2 size, Color color, const Mesh& emblem) {
    // The pillars end level with the top edge of the board, at 4.3 + 1.25 / 2 = 4.925 for the
    // gates, and stand 0.1 behind it.
    Put(Pillars(size.x, local.y + size.y / 2, color), {local.x, 0, local.z - 0.1f});
    Put(Sign(size, color, emblem, size.y * 1.05f), local);
    Point(_points.Find("Titles"), _name, local + vec3(0, 0, kSignFace), 180).Scale = {size, 1};
  }

 private:
  Island& _island;
  Node& _points;
  std::string _name;
  vec2 _place;
  float _yaw;
};

void BuildSurvivalGate(Island& island, Node& points) {
  Venue gate(island, points, "GameSurvival", {-3.7f, 7}, 174);
  gate.Zone(2.1f, kBlue);
  gate.Signpost({0, 4.3f, -0.6f}, {5.4f, 1.25f}, kBlue, ParachuteEmblem());
  gate.Put(SmallPlane(kGold), {1.5f, 0, -9}, -20);
  gate.Put(CrateStack(), {5, 0, -5}, 20);
  island.Pave({-7, 15}, {13, 12}, Island::kPavement);
}

void BuildDeathmatchGate(Island& island, Node& points) {
  Venue gate(island, points, "GameDeathmatch", {3.7f, 7}, 186);
  gate.Zone(2.1f, kRed);
  gate.Signpost({0, 4.3f, -0.6f}, {5.4f, 1.25f}, kRed, CrosshairEmblem());
  gate.Put(Sandbags(), {1.4f, 0, -4}, 15);
  gate.Put(Sandbags(), {-1.8f, 0, -4.3f}, -12);
  gate.Put(TargetBoard(), {0, 0, -7});
  gate.Put(Container(kRed), {-1.5f, 0, -10}, -8);
  gate.Put(TyreStack(), {-4.2f, 0, -1.5f});
}

void BuildShop(Island& island, Node& points) {
  constexpr vec3 kPanel(-2.9f, 1.75f, 0.9f);
  constexpr vec2 kPanelSize(3.4f, 2.7f);
  // On the right: on the left, the daily tasks would hide its high sign from a newcomer.
  Venue shop(island, points, "ShopSkins", {9.6f, 0.6f}, 210);
  shop.Zone(1.05f, kPurple);
  Prop kiosk;
  kiosk.Body(Slab({-1.6f, 0, -2.4f}, {7, 3.9f, 1.2f}, Hex(0xe4d4f4)))
      .Body(Slab({kPanel.x, 0, -0.48f}, {kPanelSize.x + 0.3f, 3.25f, 2.7f}, kPurple))
      .Shape(Awning({7.4f, 2.6f}, kPurple).At({-1.6f, 4.3f, -1.8f}));
  // The dark panel sits 0.015 behind the ShopPanel point, which has the same size, so the two do
  // not share a plane.
  kiosk.Glow = Panel(kPanel - vec3(0, 0, 0.015f), kPanelSize, Hex(0x232a3a));
  kiosk.Near.Add(Slab({0.4f, 0, -1.75f}, {2.2f, 2.9f, 0.1f}, kGold))
      .Add(Panel({0.4f, 1.5f, -1.68f}, {1.9f, 2.5f}, kGlass));
  shop.Put(kiosk);
  shop.Signpost({-1.6f, 5, -1.9f}, {4.4f, 1.05f}, kPurple, ShirtEmblem());
  shop.Point(points, "ShopPanel", kPanel, 180).Scale = {kPanelSize, 1};
  // This point is 3.8 in front of the panel and at its height. Moving kPanel up or forward moves
  // it too, but its x is set separately.
  shop.Point(points, "ShopSkinsCameraParent", {-1.8f, kPanel.y, kPanel.z + 3.8f}, 180);
}

void BuildRankPost(Island& island, Node& points) {
  // The zone has radius 1.4, so the officer stands 0.7 behind its edge.
  constexpr vec3 kOfficer(0, 0, -2.1f);
  Venue post(island, points, "Rank", {-11, 1.6f}, 148);
  post.Zone(1.4f, kGold);
  post.Signpost({0, 3.9f, -3}, {4.2f, 1.05f}, kGold, StarEmblem());
  post.Put(Tent(kOlive.Shade(1.2f)), {0, 0, -6.2f});
  post.Put(Flagpole(kGold), {-3.6f, 0, -3.6f});
  post.Put(Crate(1, kOlive.Shade(1.25f)), {3.3f, 0, -2.6f}, 20);
  post.Point(points, "RankCharacter", kOfficer, 12);
  // Inside the zone, at whose edge the player stops.
  MarkView(points, "RankCameraParent", post.ToWorld({0.45f, 1.6f, 0}),
           post.ToWorld(kOfficer + vec3(0, 1.2f, 0)));
}

void BuildArmoury(Island& island, Node& points) {
  constexpr int kStands = 6;
  constexpr float kStep = 1.6f;
  // This venue makes no Zone call, so it gets no pad, no clearing and no entry under "Zones"; its
  // track is laid by hand below.
  Venue armoury(island, points, "Weapons", {-10.5f, -11.5f}, 84);
  Prop stand;
  stand.Body(Taper({1.1f, 0.75f}, {0.7f, 0.45f}, 0.85f, kWhite))
      .Body(Slab({0, 0.85f, 0}, {1.3f, 0.1f, 0.7f}, kOrange));
  stand.Glow = Plane({1.15f, 0.55f}, kCream).At({0, 0.96f, 0});
  Node& weapons = points.Add("WeaponPoints");
  for (int i = 0; i < kStands; ++i) {
    // Centres the row on the venue: six stands at x = -4, -2.4, -0.8, 0.8, 2.4 and 4.
    const float x = (i - (kStands - 1) / 2.0f) * kStep;
    armoury.Put(stand, {x, 0, 0});
    armoury.Point(weapons, fmt::format("Weapon{}", i + 1), {x - 0.15f, 1.2f, 0}, 90);
  }
  armoury.Signpost({0, 3, -1.2f}, {3.8f, 0.85f}, kOrange, PistolEmblem());
  armoury.Put(CrateStack(), {-6.6f, 0, -1.2f}, 20);
  armoury.Put(Sandbags(), {3.8f, 0, -1.8f});
  island.Track({{-9.5f, -15}, {-10, -8}}, 3.4f);
}

void BuildCampground(Island& island) {
  island.Paint({kPlaza, kPlaza, 17.4f, Hex(0xc9a888), false, Island::kPaving});
  island.Paint({kPlaza, kPlaza, 15.2f, Hex(0xe2d6bc), false, Island::kPaving});
  island.Flagstones(kPlaza, {2.1f, 8.7f});
  island.Put(
      {.Near = Join({Ring(0, 1.75f, 20, kTeal), Ring(1.75f, 2, 20, kWhite)}).At({0, 0.03f, 0}),
       .Trim = StarEmblem().Scaled({1.6f, 1.6f, 0.3f}).Turned({90, 0, 0}).At({0, 0.04f, 0})},
      kPlaza);
  island.Track({{0, -16}, {0, -20}, {3, -30}, island.Land().Shore(175, -8)}, 3.2f);
  island.Clearing({12, -12}, 3.4f);
  island.Put(Campfire(), {11, -12});
  island.Put(FallenLog(), {13.8f, -10.6f}, 65, 0.7f);
  island.Put(FallenLog(), {11.5f, -15}, 170, 0.7f);
  island.Put(Tent(kOrange), {18.5f, -12}, 275);
  island.Put(Tent(kTeal), {13, -21}, 335);
  island.Put(Cabin(kWood.Shade(1.2f), kBrick), {-10, -22}, 30);
  island.Put(Watchtower(), {13, 15}, 215);
  island.Put(Truck(kOlive), {-19, 10}, 150);

  island.Put(StreetLamp(), {-3.2f, -22});
  island.Put(StreetLamp(), {3.6f, -22});
  island.PutAt(Bunting({-3.2f, 4.1f, 0}, {3.6f, 4.1f, 0}), {0, kCampLevel, -22});
  // These ends are world coordinates, because the prop is put at the origin and only raised to
  // camp level. They do not follow when a venue moves.
  island.PutAt(Bunting({6.5f, 4.8f, 7.5f}, {9.9f, 4.3f, 3.9f}), {0, kCampLevel, 0});
  island.PutAt(Bunting({-6.5f, 4.8f, 7.5f}, {-10.1f, 5.2f, 4.7f}), {0, kCampLevel, 0});
  // The pier starts where the track above ends, 8 inland of the waterline at yaw 175. Change the
  // two Shore calls together.
  island.PutAt(Pier(), island.OnGround(island.Land().Shore(175, -8)) + vec3(0, 0.03f, 0), 175);
  island.PutAt(Boat(kRed), Raised(island.Land().Shore(181, 7), 0), 190);
}

void Plant(Island& island) {
  island.Put(RadioMast(), {-20, 36}, 160, 0.7f);
  island.Strew(Pines(), {.Center = {-4, 40}, .Radius = 26, .Count = 42, .Room = 3.4f});
  for (const float side : {-1, 1}) {
    island.Strew(LeafyTrees(), {.Center = {side * 33, 2}, .Radius = 15, .Count = 11, .Room = 4});
    island.Strew(Boulders(), {.Center = {side * 32, 12}, .Radius = 14, .Count = 4, .Room = 3});
  }
  // The height band confines the palms to the coast: the waterline is at 0 and the plain at 2.2.
  // The radius of 62 also covers the bulges of the shore, which lie up to 3.19 beyond the mean of
  // 58.
  island.Strew({Palm()}, {.Radius = 62, .Count = 18, .Room = 5, .Heights = {0.4f, 1.4f}});
  island.Strew(Boulders(), {.Radius = 64, .Count = 10, .Heights = {-0.4f, 0.3f}});
  island.Strew(LeafyTrees(),
               {.Center = {-26, -22}, .Radius = 8, .Count = 3, .Room = 4, .Scales = {0.7f, 0.95f}});
  island.Strew(Bushes(), {.Radius = 45, .Count = 50, .Room = 2});
  island.FleckGrass(3000);
  island.Strew(GroundCover(), {.Radius = 36, .Count = 900, .Room = 0.4f});
}

}  // namespace

World BaseWorld() {
  Island island({.Radius = 58,
                 .CoastWidth = 20,
                 .Plain = 2.2f,
                 .Facet = 3,
                 .Hills = {{{-18, 37}, 15, 10}, {{16, 38}, 13, 7}},
                 .Terraces = {{{0, -3}, 26, kCampLevel}}},
                1024);
  World world{.Name = "Base",
              .Backdrop = Horizon(260, {35, 100, 200, 290}),
              .PostcardFocus = {0, 4, 0},
              .PostcardWidth = 58};
  world.Points.Add("Zones");
  world.Points.Add("Titles");
  for (const auto build :
       {BuildSurvivalGate, BuildDeathmatchGate, BuildShop, BuildRankPost, BuildArmoury}) {
    build(island, world.Points);
  }
  BuildCampground(island);
  Plant(island);
  Node& spawns = world.Points.Add("PlayerPoints");
  for (const int x : {-1, 0, 1}) {
    // x + 2 turns -1, 0 and 1 into Player1 to Player3, standing 0.6 apart around kArrival.
    Mark(spawns, fmt::format("Player{}", x + 2), island.OnGround(kArrival + vec2(x * 0.6f, 0)));
  }
  MarkIntroViews(
      world.Points,
      {{{0, 17, -50}, {0, 6, 4}}, {{26, 19, -44}, {-2, 6, 3}}, {{-24, 19, -45}, {2, 6, 3}}});
  world.Sites.push_back({std::move(island)});
  return world;
}

}  // namespace assetgen::worlds
