/*
 * Grows trees, shrubs, rocks, ground cover and far-off islets from a few lathed, rod and ball
 * shapes. The helpers make single parts; the builders sort such parts into a prop's near mesh, a
 * cheaper far mesh and small trim, which world.cpp shows out to different distances. The plural
 * functions call the single builders with set colours or sizes and hand back kinds to pick from.
 * Nothing is kept between calls.
 */
#include "assetgen/worlds/scenery/nature.h"

#include "assetgen/worlds/land/chance.h"

namespace assetgen::worlds {

using namespace palette;

namespace {

constexpr Color kRock = Hex(0xa5a6a8);

// Narrows from 1.25 to 0.7 times `radius`, so 0.3 gives 0.375 at the foot and 0.21 at the top. The
// foot lies 0.4 m down, which hides it on sloping ground.
Mesh Trunk(float radius, float height, int sides, Color bark) {
  return Lathe({{radius * 1.25f, -0.4f}, {radius * 0.7f, height}}, sides, bark);
}

Mesh Blob(vec3 center, float radius, int sides, Color color) {
  const Mesh ball = Sphere(radius, sides, color).Scaled({1, 0.85f, 1}).At(center);
  return Roughened(ball, radius * 0.13f).Grounded(0.74f).Painted([](const Vertex& face) {
    // The shade runs from 1.02 on a face that looks straight down to 1.14 on one that looks
    // straight up.
    return face.Paint.Shade(1.08f + 0.06f * face.Normal.y);
  });
}

Prop Tuft(Color color) {
  const Mesh blade = Lathe({{0.07f, -0.05f}, {0, 0.34f}}, 3, color);
  Prop tuft;
  tuft.Trim = Roughened(blade.Turned({22, 0, 0}).At({0, 0, 0.05f}).Around(3), 0.02f);
  return tuft;
}

Prop Flower(Color petals) {
  const Mesh bloom = Join({Lathe({{0.025f, 0}, {0, 0.36f}}, 3, kLeaf),
                           Lathe({{0, 0.28f}, {0.09f, 0.37f}, {0, 0.39f}}, 4, petals)});
  Prop flower;
  flower.Trim = Join({bloom, bloom.Scaled(0.75f).At({0.3f, 0, 0.12f})});
  return flower;
}

Mesh Islet(float radius, float height) {
  const Mesh mound = Lathe({{radius, -3},
                            {radius * 0.78f, height * 0.12f},
                            {radius * 0.5f, height * 0.5f},
                            {radius * 0.22f, height * 0.88f},
                            {0, height}},
                           8, kLeaf);
  return Roughened(mound, radius * 0.05f).Painted([height](const Vertex& face) {
    // With a height of 30 m, sand ends at 3 m and bare rock starts above 21.6 m.
    const float share = face.Position.y / height;
    return share < 0.1f ? kSand : share > 0.72f ? kRock : face.Paint;
  });
}

}  // namespace

Prop Pine(Color needles) {
  Prop pine;
  pine.Block(Trunk(0.3f, 2.6f, 5, kBark));
  for (const float tier : {0.0f, 1.0f, 2.0f}) {
    // Feet at 2.2, 3.95 and 5.7 m, with tips 3.1 m higher, so the lower two tips are hidden inside
    // the skirt above.
    const float foot = 2.2f + tier * 1.75f;
    const Mesh skirt = Lathe({{0, foot + 0.3f}, {2.3f - tier * 0.55f, foot}, {0, foot + 3.1f}}, 7,
                             needles.Shade(1 + tier * 0.1f));
    pine.Near.Add(Roughened(skirt.Turned({0, tier * 25, 0}), 0.14f).Grounded(0.85f));
  }
  // Two cones stand for three skirts but keep the outline, with a radius of 2.3 m at the foot and
  // a tip at 8.8 m, so the swap is hard to see.
  pine.Far =
      Join({Lathe({{0.4f, -0.4f}, {0, 6}}, 3, kBark), Lathe({{2.3f, 2.2f}, {0, 6.4f}}, 5, needles),
            Lathe({{1.6f, 4.7f}, {0, 8.8f}}, 4, needles.Shade(1.14f))});
  return pine;
}

Prop LeafyTree(Color leaves, Color bark) {
  Prop tree;
  tree.Block(Trunk(0.32f, 3.6f, 5, bark));
  tree.Near.Add(Blob({0, 5.1f, 0}, 2.3f, 7, leaves))
      .Add(Blob({1.5f, 3.9f, 0.5f}, 1.5f, 6, leaves.Shade(0.95f)))
      .Add(Blob({-1.3f, 4.0f, -0.8f}, 1.6f, 6, leaves.Shade(1.05f)));
  tree.Far = Join({Lathe({{0.45f, -0.4f}, {0, 6}}, 3, bark), Blob({0, 4.8f, 0}, 2.8f, 5, leaves)});
  return tree;
}

Prop Palm() {
  constexpr vec3 kKnee(0.35f, 3, 0);
  constexpr vec3 kCrown(1.3f, 5.8f, 0);
  // Half a frond, from its midrib at x = 0; BothSides mirrors it before the six copies are set
  // around the trunk.
  Mesh frond;
  frond.AddTriangle({0, 0, 0}, {0, 0.75f, 1.5f}, {0.6f, 0.45f, 1.5f}, kLeaf.Shade(1.2f))
      .AddTriangle({0.6f, 0.45f, 1.5f}, {0, 0.75f, 1.5f}, {0, -0.6f, 3.3f}, kGrass);
  const Mesh crown = frond.BothSides().Around(6).At(kCrown);
  Prop palm;
  palm.Block(Rod({0, -0.3f, 0}, kKnee, 0.3f, 0.21f, 5, kTan.Shade(0.9f))).Shape(crown);
  palm.Near.Add(Rod(kKnee - vec3(0, 0.1f, 0), kCrown, 0.23f, 0.14f, 5, kTan))
      .Add(crown.InsideOut());
  palm.Far.Add(Rod({0, -0.3f, 0}, kCrown, 0.3f, 0.15f, 3, kTan));
  return palm;
}

Prop Bush(Color leaves) {
  Prop bush;
  bush.Near =
      Join({Blob({0, 0.45f, 0}, 0.85f, 6, leaves), Blob({0.75f, 0.3f, 0.3f}, 0.6f, 5, leaves)});
  return bush;
}

Prop Boulder(vec3 size) {
  // Of unit height and about unit width, so that `size` reads in metres. The sunken 0.25 grows
  // with it, to 0.65 m for a height of 2.6.
  const Mesh lump = Lathe({{0.46f, -0.25f}, {0.52f, 0.4f}, {0.3f, 0.92f}, {0, 1}}, 6, kRock);
  Prop boulder;
  boulder.Block(Roughened(lump.Scaled(size), size.y * 0.11f));
  boulder.Far = Lathe({{0.56f, -0.25f}, {0.4f, 0.8f}, {0, 1}}, 4, kRock).Scaled(size);
  return boulder;
}

Prop FallenLog() {
  const Mesh log = Rod({-2, 0.35f, 0}, {2, 0.35f, 0}, 0.45f, 0.4f, 6, kLeather);
  return Prop().Block(log.Painted(
      [](const Vertex& face) { return std::abs(face.Normal.x) > 0.9f ? kSand : kLeather; }));
}

Prop Stump() {
  return Prop().Block(Join({Lathe({{0.6f, -0.2f}, {0.4f, 0.6f}}, 6, kLeather),
                            Ring(0, 0.4f, 6, kSand).At({0, 0.6f, 0})}));
}

std::vector<Prop> Pines() {
  return {Pine(Hex(0x2f8055)), Pine(Hex(0x3c9257)), Pine(Hex(0x2b7560))};
}

std::vector<Prop> LeafyTrees() {
  return {LeafyTree(Hex(0x5fb04a)),         LeafyTree(Hex(0x7cc24a)), LeafyTree(Hex(0x4da24e)),
          LeafyTree(Hex(0xb4cc48), kWhite), LeafyTree(Hex(0x6ab848)), LeafyTree(Hex(0xf0a23a))};
}

std::vector<Prop> Bushes() {
  return {Bush(Hex(0x4da24e)), Bush(Hex(0x6ab848)), Bush(Hex(0x3f9455))};
}

std::vector<Prop> Boulders() {
  return {Boulder({3, 1.7f, 2.2f}), Boulder({2, 1.2f, 1.8f}), Boulder({3.8f, 2.6f, 3})};
}

std::vector<Prop> GroundCover() {
  Prop pebble;
  pebble.Trim =
      Roughened(Lathe({{0.25f, -0.05f}, {0.16f, 0.14f}, {0, 0.17f}}, 4, kRock.Shade(1.2f)), 0.04f);
  const Prop light = Tuft(Hex(0xc8f470));
  const Prop dark = Tuft(Hex(0x9ce462));
  // Repeats serve as weights: an even pick gives light grass 4 times in 11, dark grass 3, pebbles
  // 1 and flowers 3.
  return {light, light,  light,          light,           dark,         dark,
          dark,  pebble, Flower(kWhite), Flower(kYellow), Flower(kPink)};
}

Mesh Horizon(float distance, const std::vector<float>& isletYaws) {
  Dice dice(5);
  Mesh horizon;
  for (const float yaw : isletYaws) {
    // One roll per yaw, in list order, so reordering the yaws changes which islet gets which size.
    // A roll of 40 gives a 30 m peak, and a 16 m one beside it, about a tenth of `distance` away.
    const float radius = dice.Between(32, 52);
    horizon.Add(Islet(radius, radius * 0.75f).At(Raised(Heading(yaw) * distance, 0)));
    horizon.Add(Islet(radius * 0.7f, radius * 0.4f).At(Raised(Heading(yaw + 6) * distance, 0)));
  }
  return horizon;
}

}  // namespace assetgen::worlds
