/*
 * Models small furnishings for camps and streets as Props, each around its own origin and mostly
 * resting on y 0. Detail goes into Near, while simpler shapes serve as Far or Solid where they are
 * set separately. Thin sheets such as flags, awnings and pennants pass through TwoSided, since a
 * lone triangle shows from one side. Awning and BullsEye return bare meshes that other props can
 * mount.
 */
#include "assetgen/worlds/scenery/camp.h"

#include "assetgen/worlds/scenery/supplies.h"

namespace assetgen::worlds {

using namespace palette;

namespace {

// Joins a flipped copy to the sheet, which doubles its triangles, so it is meant for thin surfaces
// and not closed bodies.
Mesh TwoSided(const Mesh& sheet) {
  return sheet.InsideOut().Add(sheet);
}

}  // namespace

Prop Tent(Color canvas) {
  const Outline gable = {{-2.3f, 0}, {2.3f, 0}, {1.9f, 1.5f}, {0, 2.9f}, {-1.9f, 1.5f}};
  const Outline fly = {{0, 2.9f}, {2.2f, 1.3f}, {2.25f, 1.42f}, {0, 3.05f}};
  Prop tent;
  tent.Body(Extrude(gable, 4.6f, canvas)).Shape(Extrude(fly, 5.1f, canvas.Shade(1.2f)).BothSides());
  // The tent is 4.6 long and ends at z 2.3. The dark opening lies at 2.33 and the flaps start at
  // 2.36, so the layers do not fight for the same depth.
  tent.Near.AddTriangle({-0.9f, 0, 2.33f}, {0.9f, 0, 2.33f}, {0, 2.3f, 2.33f}, canvas.Shade(0.35f))
      .Add(Mesh()
               .AddTriangle({0.9f, 0, 2.36f}, {1.4f, 0.7f, 2.5f}, {0, 2.3f, 2.36f}, kCream)
               .BothSides());
  tent.Trim =
      Rod({2.2f, 1.35f, 2.3f}, {3.2f, 0, 2.6f}, 0.025f, 0.025f, 3, kCream).BothSides().Around(2);
  return tent;
}

Prop Campfire() {
  const Mesh stone = Lathe({{0.26f, 0}, {0.2f, 0.22f}, {0, 0.27f}}, 5, kStone.Shade(1.2f));
  const auto flame = [](float size, Color color) {
    return Lathe({{0.12f, 0.1f}, {0.3f, 0.4f}, {0, 1.15f}}, 5, color).Scaled(size);
  };
  // Around runs before Roughened, so the noise acts on the whole ring of stones and not on one
  // stone that is then copied.
  return {.Near = Join({Roughened(stone.At({0, 0, 0.8f}).Around(9), 0.04f),
                        Rod({0, 0.05f, 0.6f}, {0, 0.4f, 0}, 0.09f, 0.08f, 4, kBark).Around(5)}),
          .Glow = Join({flame(1, kOrange), flame(0.62f, kYellow).At({0, 0, 0.2f}).Around(3)}),
          .Solid = Cylinder(0.9f, 0.5f, 6, kStone)};
}

Prop Flagpole(Color cloth) {
  Mesh flag;
  for (int fold = 0; fold < 4; ++fold) {
    const vec3 from(fold * 0.55f, 6.3f - fold * 0.05f, fold % 2 * 0.2f);
    // Ends where the next fold begins: fold 0 runs from z 0 to 0.2 and fold 1 from 0.2 back to 0,
    // each sinking 0.05, so the cloth has no gaps.
    const vec3 to(from.x + 0.55f, from.y - 0.05f, 0.2f - from.z);
    flag.AddQuad(from, to, to + vec3(0, 1.4f, 0), from + vec3(0, 1.4f, 0), cloth);
  }
  return Prop().Body(Cone(0.1f, 0.06f, 7.9f, 5, kWhite)).Shape(TwoSided(flag));
}

Prop StreetLamp() {
  Prop lamp;
  lamp.Block(Lathe({{0.2f, 0}, {0.08f, 0.8f}, {0.06f, 3.8f}}, 4, kGunmetal));
  lamp.Near.Add(Lathe({{0, 3.75f}, {0.2f, 3.8f}, {0.3f, 4.3f}}, 4, Hex(0xfff2a8)))
      .Add(Cone(0.42f, 0, 0.3f, 4, kGunmetal).At({0, 4.3f, 0}));
  return lamp;
}

Prop Bench() {
  return {.Near = Join(
              {Slab({0, 0.42f, 0}, {1.9f, 0.08f, 0.55f}, kWood.Shade(1.3f)),
               Slab({0, 0.62f, -0.27f}, {1.9f, 0.36f, 0.07f}, kWood.Shade(1.3f)),
               Profile({{-0.33f, 0}, {0.25f, 0}, {0.25f, 0.42f}, {-0.33f, 0.9f}}, 0.08f, kGunmetal)
                   .At({0.85f, 0, 0})
                   .BothSides()}),
          .Solid = Slab({0, 0, 0}, {1.9f, 0.6f, 0.6f}, kWood)};
}

Mesh Awning(vec2 size, Color stripes) {
  // Setting the lowest bit makes the count odd, so both outer stripes have the given colour. A
  // width of 3.5 gives 6, then 7 stripes of 0.5. It also keeps the count at 1 or more for narrow
  // awnings, which the division below needs.
  const int count = static_cast<int>(size.x / 0.55f) | 1;
  const float width = size.x / count;
  const float edge = -size.y * 0.25f;
  Mesh awning;
  for (int i = 0; i < count; ++i) {
    const float left = i * width - size.x / 2;
    const float right = left + width;
    const Color color = i % 2 ? kWhite : stripes;
    // The panel's centre is 0.13 below the edge, half its height, so it hangs from the edge.
    awning.AddQuad({left, edge, size.y}, {right, edge, size.y}, {right, 0, 0}, {left, 0, 0}, color)
        .Add(Panel({left + width / 2, edge - 0.13f, size.y}, {width, 0.26f}, color));
  }
  return TwoSided(awning);
}

Prop MarketStall(Color stripes) {
  Prop stall;
  stall.Body(Slab({0, 0, 0.3f}, {3, 0.95f, 1.2f}, kWood.Shade(1.2f)));
  // The cloth falls from 3 at z -1.1 to 2.4 at z 1.3, and the posts are cut to 2.5 and 2.95 to
  // meet it.
  stall.Near.Add(Awning({3.5f, 2.4f}, stripes).At({0, 3, -1.1f}))
      .Add(Slab({1.55f, 0, 0.9f}, {0.1f, 2.5f, 0.1f}, kLeather)
               .Add(Slab({1.55f, 0, -1}, {0.1f, 2.95f, 0.1f}, kLeather))
               .BothSides());
  // A single plane replaces the striped awning: 14 degrees matches its fall of one in four, and
  // the position is its midpoint.
  stall.Far.Add(Plane({3.5f, 2.4f}, stripes).Turned({14, 0, 0}).At({0, 2.7f, 0.1f}));
  float x = -1;
  for (const Color fruit : {kRed, kLime, kOrange}) {
    stall.Trim.Add(Taper({0.85f, 0.9f}, {0.5f, 0.5f}, 0.22f, fruit).At({x++, 0.95f, 0.3f}));
  }
  return stall;
}

Prop Parasol(Color stripes) {
  // An eighth of the canopy: at distance 1.5 a half width of 0.62 spans 45 degrees. The coloured
  // and white pair is then repeated four times.
  const Mesh gore =
      Mesh().AddTriangle({0, 2.6f, 0}, {-0.62f, 2.05f, 1.5f}, {0.62f, 2.05f, 1.5f}, stripes);
  Prop parasol;
  parasol.Near = Join({TwoSided(Join({gore, gore.Painted(kWhite).Turned({0, 45, 0})}).Around(4)),
                       Cylinder(0.04f, 2.5f, 3, kWhite),
                       Slab({1.2f, -0.1f, 0.4f}, {0.9f, 0.22f, 1.9f}, stripes)});
  return parasol;
}

Prop CropRow(Color crop) {
  Prop row;
  row.Near = Roughened(Lathe({{0.25f, -0.1f}, {0.42f, 0.3f}, {0, 0.65f}}, 4, crop)
                           .At({-1, 0, 0})
                           .Repeated(3, {1, 0, 0}),
                       0.07f);
  return row;
}

Mesh BullsEye(float radius) {
  constexpr int kRings = 5;
  Mesh rings;
  // An odd number of rings makes both the centre and the rim red.
  for (int ring = 0; ring < kRings; ++ring) {
    rings.Add(
        Ring(radius * ring / kRings, radius * (ring + 1) / kRings, 12, ring % 2 ? kWhite : kRed));
  }
  return rings.Turned({90, 0, 0});
}

Prop TargetBoard() {
  Prop board;
  board.Body(Slab({0, 0.9f, 0}, {1.9f, 1.9f, 0.12f}, kCream))
      .Block(Slab({0.7f, 0, -0.12f}, {0.14f, 2.4f, 0.14f}, kLeather).BothSides());
  // The height 1.85 is the middle of the board, which spans 0.9 to 2.8.
  return board.Shape(BullsEye(0.85f).At({0, 1.85f, 0.1f}));
}

Prop Bunting(vec3 from, vec3 to) {
  constexpr Color kColors[] = {kRed, kYellow, kBlue, kWhite, kOrange, kTeal};
  // Points closer than 0.55 give a count of 0; the loop is then skipped, so nothing is divided by
  // it.
  const int count = static_cast<int>(glm::distance(from, to) / 0.55f);
  const auto along = [&](float pennants) {
    const float share = pennants / count;
    // The sag is zero at both ends and greatest halfway. Across a 9.6 wide street there are 17
    // pennants and the line drops 0.68 in the middle.
    return glm::mix(from, to, share) - vec3(0, 0.16f * count * share * (1 - share), 0);
  };
  Mesh pennants;
  for (int i = 0; i < count; ++i) {
    pennants.AddTriangle(along(i), along(i + 1), along(i + 0.5f) - vec3(0, 0.5f, 0),
                         kColors[i % std::size(kColors)]);
  }
  return {.Near = TwoSided(pennants)};
}

}  // namespace assetgen::worlds
