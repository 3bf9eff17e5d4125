/*
 * Fills two districts of one Island, both at negative z: a walled freight yard at positive x and a
 * farm at negative x. BuildYard lays slabs and lanes, sets out the buildings, then calls
 * StackContainers and WallYard; BuildFarm needs none of these. The coordinates are fixed and
 * depend on each other, so moving the slabs or a field means moving the walls, lanes, rows and
 * props on it too.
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

struct Stack {
  vec2 Place;
  float Yaw;
  // Bottom container first.
  std::vector<Color> Tiers;
};

void StackContainers(Island& island) {
  constexpr float kTierHeight = 2.7f;
  const Stack stacks[] = {
      {{21, -31}, 0, {kRed}},        {{22, -38.5f}, 4, {kBlue, kOrange}},
      {{35, -30}, 90, {kTeal}},      {{42, -32}, 90, {kOrange, kWhite}},
      {{53, -41}, 0, {kRed, kTeal}}, {{36, -42}, 8, {kGold}},
      {{55, -52}, 90, {kBlue}},      {{48, -17}, 20, {kLeaf}},
  };
  for (const Stack& stack : stacks) {
    for (std::size_t tier = 0; tier < stack.Tiers.size(); ++tier) {
      // At {22, -38.5} the blue box stands at town level with yaw 4, and the orange one 2.7 higher
      // with yaw 9.
      island.PutAt(Container(stack.Tiers[tier]),
                   Raised(stack.Place, kTownLevel + tier * kTierHeight), stack.Yaw + tier * 5.0f);
    }
  }
}

void WallYard(Island& island) {
  // These follow the edges of BuildYard's slabs, x 12 to 79 and z -72 to -24. The gap at x 12
  // between z -33 and -54 lets in the lane at z -46. Each length is a multiple of 3, the step
  // given to Row.
  const std::pair<vec2, vec2> stretches[] = {
      {{12, -24}, {24, -24}}, {{12, -24}, {12, -33}}, {{12, -54}, {12, -69}},
      {{12, -72}, {27, -72}}, {{42, -72}, {57, -72}}, {{79, -54}, {79, -42}},
      {{31, -24}, {40, -24}},
  };
  for (const auto& [from, to] : stretches) {
    island.Row(ConcreteWall(), from, to, 3);
  }
}

}  // namespace

void BuildYard(Island& island) {
  island.Slabs({45.5f, -48}, {67, 48}, 4, Hex(0xc8c5bc));
  // The extra layer puts the lanes over the paving.
  island.Paint({{3, -46}, {74, -46}, 6, Island::kAsphalt.Shade(1.2f), false, Island::kPaving + 1});
  island.Paint({{47, -3}, {47, -70}, 5, Island::kAsphalt.Shade(1.2f), false, Island::kPaving + 1});
  for (const float x : {17, 21, 25, 29}) {
    // Raised by 0.03 so the stripe does not flicker against the ground.
    island.Put({.Near = Plane({0.25f, 3.4f}, kGold).At({0, 0.03f, 0})}, {x, -51});
  }
  island.Put(Warehouse(Hex(0x5c94c8)), {30, -61});
  island.Put(Warehouse(Hex(0xd87c54)), {66, -28}, 180);
  island.Put(GantryCrane(), {39, -36});
  island.Put(StorageTank(kOrange), {63, -63});
  island.Put(StorageTank(kTeal), {73, -58}, 270);
  island.Put(Smokestack(), {74, -68});
  island.Put(Truck(kBlue), {66, -44}, 265);
  StackContainers(island);
  WallYard(island);
  for (const vec2& place : {vec2(16, -43), vec2(51, -64), vec2(51, -30), vec2(68, -51)}) {
    // The yaw comes from x, so 16 gives 112 and repeated runs agree.
    island.Put(CrateStack(), place, place.x * 7);
    island.Put(TyreStack(), place + vec2(0.4f, 2.4f));
  }
}

void BuildFarm(Island& island) {
  island.Clearing({-42, -42}, 10);
  island.Track({{-3, -39}, {-24, -38}, {-42, -42}}, 3.5f);
  island.Put(Barn(), {-50, -52}, 20);
  island.Put(Silo(), {-62, -42});
  island.Put(Cabin(kCream, kBrick), {-47, -30}, 170);
  island.Put(Car(kLeaf), {-35, -46}, 40);
  island.Pave({-32, -68}, {24, 17}, Hex(0x9c7448), Island::kSoil);
  for (int row = 0; row < 6; ++row) {
    // Six rows run from z -74.5 to -61.5, centred on the field's -68.
    const float z = -74.5f + row * 2.6f;
    island.Pave({-32, z}, {22, 1.1f}, Hex(0x7d5a38), Island::kSoil + 1);
    // The step of 3 matches a CropRow, whose three plants stand 1 apart, so spacing stays even
    // across pieces.
    island.Row(CropRow(row < 3 ? kLime : kLeaf.Shade(1.2f)), {-42.5f, z}, {-21.5f, z}, 3);
  }
  island.Row(RailFence(kWood.Shade(1.25f)), {-45, -78}, {-18, -78}, 3);
  island.Row(RailFence(kWood.Shade(1.25f)), {-18, -75}, {-18, -60}, 3);
  island.Row(RailFence(kWood.Shade(1.25f)), {-36, -58}, {-24, -58}, 3);
  island.Pave({-68, -70}, {34, 24}, Hex(0xe8c862), Island::kSoil);
  for (int row = 0; row < 8; ++row) {
    // Eight strips from z -80.5 to -59.5 centre on -70.
    island.Pave({-68, -80.5f + row * 3}, {34, 1.2f}, Hex(0xd8b04c), Island::kSoil + 1);
  }
  for (const vec2& place : {vec2(-58, -66), vec2(-66, -75), vec2(-75, -64), vec2(-79, -76),
                            vec2(-55, -77), vec2(-33, -33)}) {
    // For x -58 this gives -1334, the same direction as 106 degrees.
    island.Put(HayBale(), place, place.x * 23);
  }
}

}  // namespace assetgen::worlds
