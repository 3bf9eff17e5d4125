/*
 * Assembles buildings as Props around a local origin, with the front towards +z and any roof ridge
 * along x. Each begins with Walls, which takes the size, the colours and the openings of the
 * front, back and ends; roofs, details, furniture and loot spots are then added on top. Cottage
 * and Townhouse share one ground floor and differ above it. Nothing ties the parts together except
 * their numbers, so a change of wall size must be carried into roofs, glazing and doors.
 */
#include "assetgen/worlds/scenery/buildings.h"

#include "assetgen/worlds/scenery/supplies.h"
#include "assetgen/worlds/scenery/walls.h"

namespace assetgen::worlds {

using namespace palette;

namespace {

constexpr Color kPlaster = Hex(0xf0dcb8);

Prop Furniture(vec3 room, Color cloth) {
  // The inner limits, 0.3 in from the outer size. For the cottage's 9 by 7 room, wall is 4.2 and
  // back is -3.2; the low slab then covers x -4.2 to -3 and z -3.2 to -1, flush in its corner.
  const float wall = room.x / 2 - 0.3f;
  const float back = 0.3f - room.z / 2;
  Prop furniture = Table({1.1f, 0.8f, 1.8f}).Placed({wall - 0.6f, 0, -back - 1});
  furniture.Furnish(Slab({0.6f - wall, 0, back + 1.1f}, {1.2f, 0.5f, 2.2f}, cloth))
      .Furnish(Slab({wall - 0.3f, 0, back + 0.7f}, {0.6f, 2.1f, 1.4f}, kLeather));
  // The two floor planes lie at 0.065 and 0.08, since at equal heights they would flicker.
  furniture.Trim.Add(Slab({0.6f - wall, 0.5f, back + 0.4f}, {0.9f, 0.14f, 0.5f}, kWhite))
      .Add(Plane({2.8f, 2}, cloth.Shade(0.8f)).At({0, 0.065f, 0}))
      .Add(Plane({2.2f, 1.4f}, kCream.Shade(0.85f)).At({0, 0.08f, 0}));
  // The middle of the room, which the pieces along the walls leave clear.
  furniture.LootSpots = {{0, 0, 0}};
  return furniture;
}

Prop GroundFloor(vec3 size, Color walls, Color accent) {
  Prop floor = Walls({size,
                      {walls, kPlaster, accent},
                      kWood,
                      {Window(-2.9f), Doorway(0), Window(2.9f)},
                      {Doorway(-1.2f), Window(1.8f)},
                      {Window(0)}});
  floor.Near.Add(Profile({{0, 2.8f}, {1.1f, 2.7f}, {1.1f, 2.8f}, {0, 3.15f}}, 2.7f, accent)
                     .At({0, 0, size.z / 2}));
  // A plane faces up, so it is turned inside out to be seen from the room below.
  floor.Trim.Add(
      Plane({size.x - 0.3f, size.z - 0.3f}, kCream).InsideOut().At({0, size.y - 0.05f, 0}));
  // Beams at x -3, -1, 1 and 3, with their tops at the height of the ceiling plane.
  floor.Trim.Add(
      Slab({-3, size.y - 0.25f, 0}, {0.2f, 0.2f, size.z - 0.4f}, kWood).Repeated(4, {2, 0, 0}));
  return floor.Add(Furniture(size, accent));
}

// The foot must lie below the roof surface, or a gap shows under the bricks, and the top must
// clear the ridge. The cottage's slope is about 4.8 high at the chimney's lower edge and its ridge
// is at 5.8, so a foot at 4.4 gives a shaft up to 6.4.
Mesh Chimney(float foot) {
  return Join({Slab({2.6f, foot, -1}, {0.8f, 2, 0.8f}, kBrick),
               Slab({2.6f, foot + 2, -1}, {1, 0.2f, 1}, kConcrete)});
}

// Expects a mesh modelled on the +z side, with z equal to half the building's width. The quarter
// turn brings it to one end and Around adds the opposite copy.
Mesh OnBothGables(const Mesh& mesh) {
  return mesh.Turned({0, 90, 0}).Around(2);
}

}  // namespace

Prop Cottage(Color walls, Color roof) {
  constexpr vec3 kSize(9, 3.3f, 7);
  Prop house = GroundFloor(kSize, walls, roof);
  house.Add(GableRoof({kSize.x, 2.5f, kSize.z}, kSize.y, roof, walls));
  house.Near.Add(Chimney(4.4f)).Add(OnBothGables(Glazing({0, 4.3f, kSize.x / 2}, {0.8f, 0.8f})));
  return house;
}

Prop Townhouse(Color walls, Color roof) {
  constexpr vec3 kSize(9.4f, 3.3f, 7.4f);
  constexpr float kEaves = 6.1f;
  Prop house = GroundFloor(kSize, kCream, roof);
  // The upper storey is one block from 3.3 to 6.1 that overhangs the ground floor by 0.15 on each
  // side. The glazing adds the same 0.15 to reach its face.
  house.Body(Slab({0, kSize.y, 0}, {kSize.x + 0.3f, kEaves - kSize.y, kSize.z + 0.3f}, walls))
      .Add(GableRoof({kSize.x + 0.3f, 2.7f, kSize.z + 0.3f}, kEaves, roof, walls))
      .Shape(Glazing({-2.9f, 4.7f, kSize.z / 2 + 0.15f}, {1.1f, 1.3f})
                 .Repeated(3, {2.9f, 0, 0})
                 .Around(2));
  // The white band is 0.45 wider than the ground floor, so it stands 0.075 proud of the upper
  // storey, and the 0.02 lift keeps its underside off the block's.
  house.Near.Add(Chimney(7.4f))
      .Add(Slab({0, kSize.y + 0.02f, 0}, {kSize.x + 0.45f, 0.22f, kSize.z + 0.45f}, kWhite))
      .Add(OnBothGables(Glazing({1.6f, 4.7f, kSize.x / 2 + 0.15f}, {1.1f, 1.3f}).BothSides()));
  return house;
}

Prop Chapel() {
  const std::vector<Opening> windows = {{-4, 1.2f, 1.2f, 3.8f}, Doorway(0), {4, 1.2f, 1.2f, 3.8f}};
  Prop chapel =
      Walls({{14, 5, 8}, {kWhite, kPlaster, kNavy}, kConcrete, windows, windows, {Doorway(0)}});
  chapel.Add(GableRoof({14, 3.4f, 8}, 5, kNavy.Shade(1.4f), kWhite));
  // Modelled lying flat, then tipped up by the quarter turn about x. The long hand points to -z
  // and ends up vertical, while the short one stays along +x, so the clock reads three.
  const Mesh clock =
      Join({Cylinder(1, 0.08f, 10, kGold), Slab({0, 0.08f, -0.3f}, {0.12f, 0.05f, 0.8f}, kBlack),
            Slab({0.25f, 0.08f, 0}, {0.55f, 0.05f, 0.12f}, kBlack)});
  Prop tower;
  // Starts above the 5 high walls, so the tower takes no floor space inside.
  tower.Body(Slab({0, 5.1f, 0}, {3.8f, 9.4f, 3.8f}, kWhite))
      .Body(Taper({4.8f, 4.8f}, {0.1f, 0.1f}, 6, kTeal).At({0, 14.5f, 0}))
      .Shape(Panel({0, 13, 1.98f}, {1.4f, 1.9f}, kCharcoal).Around(4))
      .Shape(Sphere(0.4f, 4, kGold).At({0, 20.7f, 0}));
  tower.Near.Add(clock.Turned({90, 0, 0}).At({0, 10.3f, 1.9f}).Around(4));
  // Gives seats at x -4.4, -2.6, 2.6 and 4.4, all in the front half; the loot spot is in the back
  // half.
  chapel.Furnish(
      Slab({-4.4f, 0, 2.4f}, {0.5f, 0.55f, 2.2f}, kLeather).Repeated(2, {1.8f, 0, 0}).BothSides());
  chapel.LootSpots = {{-4, 0, -1.5f}};
  return chapel.Add(tower.Placed({4.8f, 0, 0}));
}

Prop Barn() {
  const Color red = Hex(0xc9483a);
  Prop barn = Walls({{15, 4.8f, 10},
                     {red, kLeather, kWhite},
                     kTan,
                     {Window(-4.5f), Doorway(0), Window(4.5f)},
                     {Window(-3), Window(3)},
                     {{0, 4.2f, 0, 3.9f}}});
  barn.Add(GableRoof({15, 4, 10}, 4.8f, kGunmetal.Shade(1.3f), red));
  // An open leaf beside the 4.2 wide end opening, covering 2.3 to 4.5 from its middle. The two
  // braces differ in thickness so that their faces do not coincide where they cross.
  const Mesh door = Join({Panel({3.4f, 1.95f, 7.56f}, {2.2f, 3.9f}, red.Shade(0.8f)),
                          Beam({2.4f, 0.1f, 7.58f}, {4.4f, 3.8f, 7.58f}, {0.08f, 0.2f}, kWhite),
                          Beam({4.4f, 0.1f, 7.58f}, {2.4f, 3.8f, 7.58f}, {0.1f, 0.2f}, kWhite)});
  // The glazing is added after BothSides because it is centred and would otherwise be doubled.
  barn.Near.Add(OnBothGables(door.BothSides().Add(Glazing({0, 6.2f, 7.5f}, {1.4f, 1.4f}))));
  barn.Add(HayBale().Placed({-4, 0, -3.3f})).Add(HayBale().Placed({4.5f, 0, -3.2f}, 80));
  barn.LootSpots = {{0, 0, -2}};
  return barn;
}

Prop Warehouse(Color walls) {
  constexpr vec3 kSize(22, 6.2f, 14);
  // Each gate is 4.6 wide and 4.2 high, so the left one spans -7.8 to -3.2. The same list serves
  // front and back, which leaves two straight ways through.
  const std::vector<Opening> gates = {{-5.5f, 4.6f, 0, 4.2f}, {5.5f, 4.6f, 0, 4.2f}};
  Prop hall = Walls({kSize,
                     {walls, kSilver, kGunmetal},
                     kConcrete.Shade(0.8f),
                     gates,
                     gates,
                     {Window(-3), Doorway(2.5f)}});
  hall.Add(GableRoof({kSize.x, 2.2f, kSize.z}, kSize.y, kSilver, walls));
  hall.Shape(Panel({0, 4.62f, 7.08f}, {kSize.x, 0.5f}, kGold).Around(2));
  hall.Near.Add(Glazing({-8.25f, 5.4f, 7}, {2.4f, 0.6f}).Repeated(4, {5.5f, 0, 0}).Around(2))
      .Add(Slab({-10.9f, 0, 7}, {0.5f, 6.1f, 0.4f}, walls.Shade(0.75f))
               .Repeated(3, {10.9f, 0, 0})
               .Around(2));
  // Both stacks stand at x 0, between the lanes through the gates.
  hall.Add(CrateStack().Placed({0, 0, 4.6f})).Add(CrateStack().Placed({0, 0, -4}, 170));
  hall.Add(Crate(1.3f).Placed({-9.2f, 0, 5.4f}, 10)).Add(Crate(1.3f).Placed({9.2f, 0, -5.2f}, 30));
  hall.LootSpots = {{-6, 0, 0}, {6, 0, 0}};
  return hall;
}

Prop Cabin(Color walls, Color roof) {
  Prop cabin = Walls({{6.4f, 3, 5},
                      {walls, kTan, roof},
                      kWood,
                      {Doorway(-1.3f), Window(1.6f)},
                      {Doorway(1.3f)},
                      {Window(0)}});
  cabin.LootSpots = {{1, 0, 0}};
  return cabin.Add(GableRoof({6.4f, 1.8f, 5}, 3, roof, walls));
}

Prop FuelStation() {
  Prop station = Walls({{9, 3.4f, 6},
                        {kWhite, kSilver, kRed},
                        kConcrete,
                        {Doorway(-2.4f), {1.7f, 3, 1, 2.5f}},
                        {Doorway(-2)},
                        {}});
  station.Body(Slab({0, 3.4f, 0}, {9.6f, 0.6f, 6.6f}, kRed)).LootSpots = {{0, 0, -0.5f}};
  Prop pump;
  pump.Body(Slab({0, 0, 0}, {0.4f, 4.4f, 0.4f}, kWhite))
      .Block(BevelBox({0.9f, 1.7f, 0.6f}, 0.1f, kRed).At({-0.9f, 0.85f, 0}));
  // Around comes before At so that the panel lands on both faces of the offset pump body.
  pump.Trim = Panel({0, 1.25f, 0.32f}, {0.55f, 0.4f}, kCream).Around(2).At({-0.9f, 0, 0});
  // The half turn flips the -0.9 offset of the second pump, so the bodies stand at x 2.3 and -2.3,
  // both inward of their posts.
  station.Add(pump.Placed({3.2f, 0, 8})).Add(pump.Placed({-3.2f, 0, 8}, 180));
  return station.Body(Slab({0, 4.4f, 8}, {11, 0.45f, 6}, kRed))
      .Shape(Slab({0, 4.85f, 8}, {11, 0.3f, 6}, kWhite));
}

}  // namespace assetgen::worlds
