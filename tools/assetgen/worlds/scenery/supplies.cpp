/*
 * Builds cover, 3 m wall lengths and vehicles from slabs, panels and lathed parts. Much of the
 * cover goes through `Boxed`, which pairs a detailed near mesh with one plain box for both the far
 * view and collision. Wheels and windows come from shared helpers. Surface detail is laid slightly
 * outside the face behind it, so the two do not flicker, and details that may vanish early go into
 * `Trim`.
 */
#include "assetgen/worlds/scenery/supplies.h"

namespace assetgen::worlds {

using namespace palette;

namespace {

// Makes the +x side and mirrors it, so `x` is the outer face and must be positive. Axles sit at a
// height of `radius`, which puts the tyres on y = 0.
Mesh Wheels(float radius, float x, std::initializer_list<float> axles) {
  Mesh wheels;
  for (const float z : axles) {
    wheels.Add(Rod({x - 0.3f, radius, z}, {x, radius, z}, radius, radius, 8, kCharcoal));
    wheels.Add(Ring(0, radius / 2, 6, kSilver).Turned({0, 0, -90}).At({x + 0.02f, radius, z}));
  }
  return wheels.BothSides();
}

// Turns the upright faces to glass.
Mesh Glazed(const Mesh& cabin) {
  // A limit of 0.9 lets a roof lean up to about 26 degrees and stay painted. The underside turns
  // to glass too, but rests on the body below.
  return cabin.Painted(
      [](const Vertex& face) { return face.Normal.y > 0.9f ? face.Paint : Hex(0x5f9cc4); });
}

// Solid, and seen from afar, as a plain box.
Prop Boxed(const Mesh& near, vec3 size, Color color) {
  // What stops a player is this box and not the near mesh, so `size` has to follow the shape he
  // sees.
  const Mesh box = Slab({0, 0, 0}, size, color);
  return {.Near = near, .Far = box, .Solid = box};
}

}  // namespace

Prop Crate(float side, Color color) {
  const float inner = side * 0.76f;
  const vec3 face(0, side / 2, side / 2);
  // A square's diagonal is 1.41 times its side, so 1.38 nearly fills it. With a side of 1 the
  // plank's corners reach 0.42 from the centre, within the face's 0.5.
  const Mesh plank = Panel({0, 0, 0}, {inner * 1.38f, side * 0.13f}, color).Turned({0, 0, 45});
  Prop crate;
  crate.Block(Slab({0, 0, 0}, vec3(side), color));
  crate.Near.Add(Panel(face + vec3(0, 0, 0.012f), vec2(inner), color.Shade(0.76f)).Around(4));
  crate.Trim = plank.At(face + vec3(0, 0, 0.03f)).Around(4);
  crate.Trim.Add(Plane(vec2(inner), color.Shade(0.85f)).At({0, side + 0.01f, 0}));
  return crate;
}

Prop CrateStack() {
  Prop stack = Crate(1.3f).Placed({-0.7f, 0, 0});
  stack.Add(Crate(1.3f).Placed({0.7f, 0, 0.1f}, 6))
      .Add(Crate(1, kOlive.Shade(1.25f)).Placed({-0.4f, 1.3f, 0}, 20));
  // Set last, so it replaces any far meshes the crates brought. Its 2.7 m spans the two lower
  // crates, about 0.7 + 0.65 to either side.
  stack.Far = Slab({0, 0, 0}, {2.7f, 1.3f, 1.3f}, kTan);
  return stack;
}

Prop Container(Color color) {
  constexpr vec3 kSize(7, 2.7f, 2.6f);
  Prop box;
  box.Body(Slab({0, 0, 0}, kSize, color));
  box.Near.Add(Panel({-3, 1.35f, 1.32f}, {0.3f, 2.25f}, color.Shade(0.8f))
                   .Repeated(9, {0.75f, 0, 0})
                   .Around(2));
  // Drawn as if the end faced +z, 2 cm beyond the half length of 3.5 m, then turned to face +x and
  // copied to the other end.
  const Mesh door = Join({Panel({0.6f, 1.35f, 3.52f}, {1.08f, 2.35f}, color.Shade(0.84f)),
                          Panel({0.3f, 1.35f, 3.55f}, {0.07f, 2.35f}, kSilver)});
  box.Near.Add(door.BothSides().Turned({0, 90, 0}).Around(2));
  return box;
}

Prop Sandbags() {
  const Mesh bag = Loft(
      {{{0, 0, 0}, {0.72f, 0.5f}}, {{0, 0.18f, 0}, {0.86f, 0.7f}}, {{0, 0.37f, 0}, {0.7f, 0.46f}}},
      Hex(0xd6bf8c));
  // Rows rise by 0.34 while a bag is 0.37 high, and bags 0.86 wide lie 0.8 apart, so they press
  // into each other. The top lands at 0.68 + 0.37 = 1.05, the height of the box.
  const Mesh bags = Join({bag.At({-1.2f, 0, 0}).Repeated(4, {0.8f, 0, 0}),
                          bag.At({-0.8f, 0.34f, 0}).Repeated(3, {0.8f, 0, 0}),
                          bag.At({-0.8f, 0.68f, 0}).Repeated(3, {0.8f, 0, 0})});
  return Boxed(Roughened(bags, 0.03f), {2.7f, 1.05f, 0.65f}, kTan);
}

Prop ConcreteBarrier() {
  const Mesh block = Profile(
      {{-0.45f, 0}, {0.45f, 0}, {0.18f, 0.45f}, {0.14f, 1.1f}, {-0.14f, 1.1f}, {-0.18f, 0.45f}},
      2.8f, kConcrete.Shade(1.15f));
  const Mesh stripes =
      Panel({-1, 0.8f, 0.18f}, {0.4f, 0.36f}, kOrange).Repeated(3, {1, 0, 0}).Around(2);
  return Boxed(Join({block, stripes}), {2.8f, 1.1f, 0.5f}, kConcrete);
}

Prop HayBale() {
  const Mesh roll =
      Lathe({{0, -0.75f}, {0.4f, -0.8f}, {0.8f, -0.7f}, {0.8f, 0.7f}, {0.4f, 0.8f}, {0, 0.75f}}, 8,
            Hex(0xeec858));
  return Boxed(Roughened(roll, 0.02f).Turned({90, 0, 0}).At({0, 0.72f, 0}), vec3(1.45f), kGold);
}

Prop TyreStack() {
  const Mesh tyre =
      Lathe({{0.45f, 0}, {0.6f, 0.17f}, {0.45f, 0.34f}, {0.2f, 0.26f}}, 7, kCharcoal.Shade(1.3f));
  return {.Near = tyre.Repeated(3, {0.03f, 0.33f, 0}), .Solid = Cylinder(0.55f, 1, 5, kBlack)};
}

Prop Table(vec3 size) {
  // Solid down to the floor, so nobody gets under it. The legs are trim and go first with
  // distance, while the top stays.
  Prop table{.Solid = Slab({0, 0, 0}, size, kWood)};
  table.Near = Slab({0, size.y - 0.1f, 0}, {size.x, 0.1f, size.z}, kWood.Shade(1.25f));
  table.Trim =
      Slab({size.x / 2 - 0.12f, 0, size.z / 2 - 0.12f}, {0.12f, size.y - 0.1f, 0.12f}, kLeather)
          .BothSides()
          .Around(2);
  return table;
}

Prop RailFence(Color color) {
  // The extra 5 cm closes the joint between two lengths in a row.
  const Mesh rail = Panel({0, 0.42f, 0}, {3.05f, 0.16f}, color).Around(2);
  const Mesh post = Lathe({{0.11f, -0.3f}, {0.11f, 1.05f}, {0, 1.15f}}, 4, color.Shade(0.88f));
  return {.Near = Join({rail.Repeated(2, {0, 0.42f, 0}), post.At({1.42f, 0, 0}).BothSides()}),
          .Solid = Slab({0, 0, 0}, {3, 0.95f, 0.14f}, color)};
}

Prop StoneWall() {
  const Color stone = Hex(0xb9b5ab);
  const Mesh course = Slab({-1, 0, 0}, {0.98f, 0.62f, 0.62f}, stone).Repeated(3, {1, 0, 0});
  // Two long stones over three short ones: the joint at x = 0 falls between those at -0.5 and 0.5.
  // Sinking them 4 cm into the course leaves no slit.
  const Mesh top = Slab({-0.75f, 0.58f, 0}, {1.46f, 0.5f, 0.52f}, stone.Shade(1.08f)).BothSides();
  return Boxed(Roughened(Join({course, top}), 0.05f), {3, 1.08f, 0.6f}, stone);
}

Prop Hedge() {
  const Color leaves = Hex(0x4da24e);
  return Boxed(Roughened(BevelBox({3.1f, 1.5f, 1.1f}, 0.25f, leaves), 0.08f).At({0, 0.5f, 0}),
               {3, 1.2f, 1}, leaves);
}

Prop ConcreteWall() {
  Prop wall;
  wall.Body(Slab({0, 0, 0}, {3, 2.3f, 0.25f}, kConcrete.Shade(1.12f)));
  // One post, over the joint at x = 1.5, because the length before it in a row brings the post for
  // the other end.
  wall.Near.Add(Slab({1.45f, 0, 0}, {0.35f, 2.5f, 0.4f}, kConcrete.Shade(0.92f)))
      .Add(Panel({0, 1.75f, 0.14f}, {3, 0.3f}, kBlue).Around(2));
  return wall;
}

Prop Car(Color paint) {
  const Mesh cabin = Glazed(Taper({1.7f, 2.5f}, {1.45f, 1.6f}, 0.6f, paint).At({0, 1, -0.3f}));
  Prop car =
      Boxed(BevelBox({1.9f, 0.72f, 4.3f}, 0.15f, paint).At({0, 0.66f, 0}), {1.9f, 1, 4.3f}, paint);
  car.Body(cabin).Near.Add(Wheels(0.38f, 1, {-1.35f, 1.35f}));
  // The last part is a painted band 4 cm wider than the glass, to pass for door posts.
  car.Trim = Join({Panel({0.58f, 0.74f, 2.17f}, {0.36f, 0.2f}, kYellow).BothSides().Around(2),
                   Slab({0, 0.32f, 2.12f}, {1.8f, 0.18f, 0.2f}, kSilver).Around(2),
                   Taper({1.74f, 0.14f}, {1.49f, 0.14f}, 0.61f, paint).At({0, 1, -0.3f})});
  return car;
}

Prop Truck(Color paint) {
  Prop truck;
  truck.Body(Slab({0, 0.95f, -1.1f}, {2.5f, 2.3f, 4.6f}, kWhite))
      .Body(Slab({0, 0.55f, 2.3f}, {2.3f, 1.15f, 2}, paint))
      .Body(Glazed(Taper({2.25f, 1.8f}, {2.05f, 1.4f}, 0.85f, paint).At({0, 1.7f, 2.2f})))
      .Block(Slab({0, 0.25f, -0.3f}, {1.7f, 0.7f, 6}, kCharcoal));
  truck.Near.Add(Wheels(0.52f, 1.22f, {-2.3f, 2.2f}))
      .Add(Slab({0, 1.7f, -1.1f}, {2.56f, 0.7f, 4.66f}, paint))
      .Add(Panel({0, 1.1f, 3.32f}, {1.1f, 0.55f}, kGunmetal))
      .Add(Panel({0.85f, 1.1f, 3.32f}, {0.32f, 0.3f}, kYellow).BothSides());
  return truck;
}

Prop Boat(Color hull) {
  const Mesh shell =
      Loft({{{0, -0.2f, 0}, {1.2f, 4.2f}, 0.55f}, {{0, 0.7f, 0.2f}, {2.3f, 5.8f}, 1.05f}}, hull);
  Mesh sail;
  sail.AddTriangle({0, 1.6f, 0.7f}, {0, 6.2f, 0.7f}, {0.5f, 1.6f, -2.4f}, kWhite)
      .AddTriangle({0, 1.2f, 3}, {0, 5.6f, 0.9f}, {0.3f, 1.4f, 0.9f}, kOrange);
  Prop boat;
  boat.Body(
      shell.Painted([](const Vertex& face) { return face.Normal.y > 0.9f ? kSand : face.Paint; }));
  return boat.Shape(
      Join({sail, sail.InsideOut(), Cylinder(0.07f, 6.4f, 4, kLeather).At({0, 0, 0.8f})}));
}

Prop SmallPlane(Color paint) {
  const Mesh fuselage =
      Lathe({{0, -4.4f}, {0.25f, -4.3f}, {0.85f, 0}, {0.85f, 2}, {0.6f, 3}, {0, 3.2f}}, 8, paint);
  // Grown upwards and laid over by 87 degrees, which leaves 3 degrees of lift: the tip ends about
  // 0.28 m above the root. Scaled down, the same pair serves as the tailplane.
  const Mesh wing =
      Taper({0.22f, 1.8f}, {0.12f, 1.2f}, 5.4f, kWhite).Turned({0, 0, -87}).BothSides();
  Prop plane;
  plane.Body(fuselage.Turned({90, 0, 0}).At({0, 1.5f, 0}))
      .Shape(wing.At({0, 2.7f, 0.8f}))
      .Shape(wing.Scaled({0.32f, 0.6f, 0.55f}).At({0, 1.6f, -3.8f}))
      .Shape(Profile({{-4.5f, 1.6f}, {-3, 1.7f}, {-4, 3.3f}, {-4.6f, 3.3f}}, 0.14f, paint))
      .Shape(Glazed(Taper({1.3f, 2.6f}, {1.1f, 1.6f}, 0.7f, paint).At({0, 2, 0.9f})));
  plane.Near.Add(Wheels(0.36f, 1.3f, {1.5f}))
      .Add(Beam({1.05f, 0.4f, 1.5f}, {0.4f, 1.1f, 1.4f}, {0.12f, 0.12f}, kGunmetal).BothSides())
      .Add(Beam({0.7f, 1.2f, 0.8f}, {3, 2.8f, 0.8f}, {0.08f, 0.08f}, kGunmetal).BothSides())
      .Add(Beam({0, 0, -3.9f}, {0, 1.4f, -3.7f}, {0.1f, 0.1f}, kGunmetal))
      .Add(Box({2.3f, 0.22f, 0.06f}, kCharcoal).Turned({0, 0, 35}).At({0, 1.5f, 3.25f}));
  return plane;
}

}  // namespace assetgen::worlds
