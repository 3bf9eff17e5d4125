/*
 * Models the tall or solitary structures of the worlds as Props, from lighthouse to pier. Most are
 * stacks of lathes, cones and slabs in which one part starts at the height where the last one
 * ends, so changing a height means shifting what rests on it. Banded and Trestle supply the
 * striped shafts and braced legs that several of them share. Many feet reach below y 0, which
 * hides their lower edge on uneven ground.
 */
#include "assetgen/worlds/scenery/landmarks.h"

#include "assetgen/worlds/scenery/walls.h"

namespace assetgen::worlds {

using namespace palette;

namespace {

constexpr Color kOldStone = Hex(0xd5cdb8);

// A tapering tower in bands of white and a colour.
Mesh Banded(vec2 radii, float height, int bands, int sides, Color color) {
  Mesh tower;
  for (int band = 0; band < bands; ++band) {
    const auto at = [&](int level) {
      // The cast is needed, as dividing two integers would give 0 for each level below the last.
      const float share = static_cast<float>(level) / bands;
      return vec2(glm::mix(radii.x, radii.y, share), height * share);
    };
    // Neighbouring bands compute the same ring for their shared level, so no seam opens. The
    // lowest band is white, and the ends of the shaft stay open.
    tower.Add(Lathe({at(band), at(band + 1)}, sides, band % 2 ? color : kWhite));
  }
  return tower;
}

// Four legs that lean in from one half width to another, with a diagonal brace on each side.
Mesh Trestle(vec2 halfWidths, vec2 heights, float thickness, Color color) {
  const vec3 foot(halfWidths.x, heights.x, halfWidths.x);
  const vec3 head(halfWidths.y, heights.y, halfWidths.y);
  const auto bar = [&](vec3 from, vec3 to, float radius) {
    // The bar is made upright at the origin, then turned and only then moved; the other order
    // would swing it around the origin.
    return Lathe({{radius, 0}, {radius, glm::distance(from, to)}}, 3, color)
        .Rotated(UpTo(to - from))
        .At(from);
  };
  // One leg plus a brace across to the next corner makes a quarter, and Around completes the
  // frame.
  return Join({bar(foot, head, thickness), bar(foot, {-head.x, head.y, head.z}, thickness * 0.6f)})
      .Around(4);
}

}  // namespace

Prop Lighthouse() {
  Prop tower;
  tower.Body(Cylinder(4.2f, 2, 10, kConcrete).At({0, -1, 0}))
      .Body(Banded({3.2f, 2}, 20, 5, 10, kRed))
      .Body(Cone(2.2f, 3.1f, 0.9f, 10, kCharcoal).At({0, 20, 0}))
      .Shape(Cone(2.4f, 0, 2, 8, kRed).At({0, 23.3f, 0}));
  // The second window is 8 higher and 0.45 further in, close to the 0.48 by which the shaft
  // narrows over that height.
  tower.Near.Add(Slab({0, 1, 2.8f}, {1.3f, 2.2f, 0.5f}, kNavy))
      .Add(Slab({0, 9, 2.3f}, {0.7f, 1.1f, 0.6f}, kNavy).Repeated(2, {0, 8, -0.45f}));
  // Fills the space between the gallery's top at 20.9 and the roof at 23.3.
  tower.Glow = Lathe({{1.6f, 20.9f}, {1.6f, 23.3f}}, 8, Hex(0xfff2a8));
  return tower;
}

Prop Windmill() {
  // The sail has its hub at the origin, so it can be copied around z and tilted before it is moved
  // to the shaft.
  const Mesh sail = Join({Slab({0, 0, 0}, {0.25f, 7.5f, 0.2f}, kLeather),
                          Slab({0.85f, 1.6f, 0}, {1.5f, 5.8f, 0.08f}, kWhite)});
  Prop mill;
  mill.Body(Lathe({{3.9f, -1}, {3.7f, 2}}, 8, kStone.Shade(1.2f)))
      .Body(Lathe({{3.7f, 2}, {2.4f, 11}}, 8, kCream))
      .Body(Lathe({{0, 11}, {3, 11}, {2.2f, 13}, {0, 14.5f}}, 8, kBrick))
      .Shape(sail.Around(4, {0, 0, 1}).Turned({0, 0, 28}).At({0, 11.2f, 3.9f}));
  mill.Near.Add(Rod({0, 11.2f, 2}, {0, 11.2f, 4.3f}, 0.4f, 0.4f, 6, kBark))
      .Add(Slab({0, 0, 3.4f}, {1.4f, 2.5f, 0.4f}, kLeather))
      .Add(Glazing({0, 6, 2.95f}, {0.8f, 1}).Around(4));
  return mill;
}

Prop RadioMast() {
  constexpr int kStages = 5;
  Prop mast;
  mast.Body(Slab({0, -1, 0}, {6, 1.8f, 6}, kConcrete));
  for (int stage = 0; stage < kStages; ++stage) {
    const vec2 levels(stage, stage + 1);
    // Stage 0 narrows from 2.5 to 2.07 between heights 0 and 5.6, and stage 4 ends at 0.35 and
    // height 28, where the pole starts. A sixth stage would make the half width negative.
    mast.Shape(Trestle(2.5f - levels * 0.43f, levels * 5.6f, 0.22f, stage % 2 ? kWhite : kRed));
  }
  mast.Shape(Cone(0.2f, 0.05f, 6, 3, kWhite).At({0, 28, 0}))
      .Shape(Cone(0.3f, 1.7f, 0.8f, 8, kWhite).Turned({80, 0, 0}).At({0, 20, 1}));
  mast.Glow = Sphere(0.4f, 4, kRed).At({0, 34, 0});
  return mast;
}

Prop WaterTower() {
  Prop tower;
  // Both trestles have half width 1.9 at height 6, so the legs continue without a step. They end
  // at 11, just inside the sloping underside of the tank.
  tower.Body(Trestle({2.6f, 1.9f}, {-0.3f, 6}, 0.22f, kSteel))
      .Shape(Trestle({1.9f, 1.6f}, {6, 11}, 0.22f, kSteel))
      .Body(Lathe({{0, 10.2f}, {3.2f, 11.2f}, {3.2f, 15}}, 10, kTeal))
      .Body(Cone(3.5f, 0, 1.8f, 10, kWhite).At({0, 15, 0}));
  tower.Near.Add(Lathe({{3.25f, 12.6f}, {3.25f, 13.6f}}, 10, kWhite));
  return tower;
}

Prop Silo() {
  return Prop().Body(Banded({2.5f, 2.5f}, 11, 5, 10, kSilver)
                         .Add(Lathe({{2.5f, 11}, {1.8f, 12.4f}, {0, 13.1f}}, 10, kRed)));
}

Prop StorageTank(Color band) {
  Prop tank;
  // With three bands only the middle one takes the colour.
  tank.Body(Banded({4, 4}, 6.6f, 3, 12, band).Add(Lathe({{4, 6.6f}, {0, 7.6f}}, 12, kSilver)));
  tank.Near.Add(Cylinder(0.25f, 7, 5, kGold).At({0, 0, 4.1f}));
  return tank;
}

Prop Smokestack() {
  // The black ring has the shaft's top radius of 1 and closes its open end at 28.
  return Prop()
      .Body(Slab({0, 0, 0}, {4, 4, 4}, kBrick))
      .Body(Banded({1.6f, 1}, 24, 6, 8, kRed).At({0, 4, 0}))
      .Shape(Ring(0, 1, 8, kBlack).At({0, 28, 0}));
}

Prop GantryCrane() {
  const Mesh leg = Beam({10, -0.2f, 3}, {10, 11, 0.4f}, {0.7f, 0.7f}, kGold);
  Prop crane;
  // Mirroring in x and then turning by half gives four legs from one.
  crane.Body(leg.BothSides().Around(2))
      .Body(Slab({0, 11, 0}, {24, 1.3f, 1.7f}, kGold))
      .Shape(Slab({3, 9.4f, 0}, {2.4f, 1.6f, 2.2f}, kGunmetal));
  // At height 4.5 the sloping legs are about 1.9 from the middle, which gives the tie its length
  // of 3.8. The black cable then fills 6.4 to 9.4, between the load and the trolley.
  crane.Near.Add(Slab({10, 4.5f, 0}, {0.4f, 0.4f, 3.8f}, kGold).BothSides())
      .Add(Slab({3, 6.4f, 0}, {0.08f, 3, 0.08f}, kBlack))
      .Add(Slab({3, 6, 0}, {2.6f, 0.4f, 0.6f}, kRed))
      .Add(Panel({-11, 11.65f, 0.88f}, {0.9f, 0.9f}, kCharcoal).Repeated(12, {2, 0, 0}).Around(2));
  return crane;
}

Prop ControlTower() {
  Prop tower;
  tower.Body(Banded({2.8f, 2.2f}, 9, 3, 8, kOrange))
      .Body(Cone(2.4f, 3.6f, 1, 8, kWhite).At({0, 9, 0}))
      .Shape(Lathe({{3, 10}, {3.5f, 12.2f}}, 8, Hex(0x5fa8d0)))
      .Shape(Cone(3.9f, 1, 0.9f, 8, kOrange).At({0, 12.2f, 0}))
      .Shape(Cone(0.12f, 0.04f, 3.5f, 3, kWhite).At({0, 13, 0}));
  tower.Near.Add(Slab({0, 0, 2.4f}, {1.3f, 2.3f, 0.5f}, kNavy));
  return tower;
}

Prop Hangar() {
  constexpr int kRibs = 8;
  Prop hangar;
  Outline arch;
  // Runs up to and including kRibs, because eight sheets need nine points; the loop below reads
  // rib + 1.
  for (int rib = 0; rib <= kRibs; ++rib) {
    const float angle = glm::pi<float>() * rib / kRibs;
    arch.emplace_back(9 * std::cos(angle), 7 * std::sin(angle));
  }
  for (int rib = 0; rib < kRibs; ++rib) {
    // The inner edge is the outer one scaled by 0.95, which gives the shell its thickness.
    const Outline sheet = {arch[rib], arch[rib + 1], arch[rib + 1] * 0.95f, arch[rib] * 0.95f};
    hangar.Body(Extrude(sheet, 15, kOlive.Shade(rib % 2 ? 1.3f : 1.42f)));
    // Slightly larger than the shell and reaching from z 7.4 to 8, so it wraps the front edge.
    hangar.Shape(Extrude(sheet, 0.6f, kWhite).Scaled({1.02f, 1.02f, 1}).At({0, 0, 7.7f}));
  }
  // Closes the back only; the front stays open.
  return hangar.Body(Extrude(arch, 0.3f, kOlive).At({0, 0, -7.5f}));
}

Prop Fountain() {
  Prop fountain;
  fountain.Body(Lathe({{3.2f, 0}, {3.2f, 0.7f}, {2.8f, 0.7f}, {2.8f, 0.5f}}, 8, kOldStone))
      .Body(Ring(0, 2.8f, 8, Hex(0x62d8e4)).At({0, 0.5f, 0}))
      .Block(Lathe({{0.8f, 0.5f}, {0.4f, 1.7f}, {1.5f, 2.2f}, {1.3f, 2.25f}}, 8, kOldStone));
  // The upper water lies at 2.23, just below the bowl's rim at 2.25.
  fountain.Near.Add(Ring(0, 1.35f, 8, Hex(0x62d8e4)).At({0, 2.23f, 0}))
      .Add(Lathe({{0.3f, 2.2f}, {0.18f, 3.1f}, {0.45f, 3.5f}, {0, 4}}, 6, kGold));
  return fountain;
}

Prop RuinedArch() {
  // Three blocks reach from -0.6 to 4.2, and the lintel starts at 4.15 so that it overlaps them.
  const Mesh pier = Slab({2.1f, -0.6f, 0}, {1.2f, 1.6f, 1.2f}, kOldStone).Repeated(3, {0, 1.6f, 0});
  const Mesh lintel = Slab({0.1f, 4.15f, 0}, {6, 0.9f, 1.4f}, kOldStone.Shade(0.94f));
  return Prop().Body(Roughened(Join({pier.BothSides(), lintel}), 0.09f));
}

Prop RuinedColumn(float height) {
  return Prop()
      .Block(Slab({0, -0.5f, 0}, {1.5f, 1, 1.5f}, kOldStone.Shade(0.92f)))
      .Body(Roughened(Cone(0.6f, 0.5f, height, 6, kOldStone), 0.08f));
}

Prop Watchtower() {
  constexpr float kDeck = 3.2f;
  const Mesh parapet = Slab({0, kDeck, 1.95f}, {4, 1, 0.12f}, kOlive.Shade(1.25f));
  Prop tower;
  // The legs end at 5.9, where the roof begins. Parapets guard three sides, and the fourth,
  // towards -z, is left for the ramp.
  tower.Body(Slab({1.9f, -0.5f, 1.9f}, {0.28f, 6.4f, 0.28f}, kLeather).Around(4))
      .Body(Slab({0, kDeck - 0.25f, 0}, {4.2f, 0.25f, 4.2f}, kWood))
      .Body(parapet)
      .Block(parapet.Turned({0, 90, 0}).BothSides())
      .Body(Taper({5.2f, 5.2f}, {0.2f, 0.2f}, 1.4f, kBrick).At({0, 5.9f, 0}))
      .Body(Profile({{-2.1f, kDeck}, {-10, -0.4f}, {-9.5f, -0.4f}, {-2.1f, kDeck - 0.25f}}, 2.2f,
                    kWood.Shade(1.15f)));
  tower.Near.Add(Beam({-1.9f, 0.2f, 1.9f}, {1.9f, 2.9f, 1.9f}, {0.12f, 0.16f}, kWood).Around(4));
  // The step of -0.319 for every -0.7 follows the ramp, which drops 3.6 over 7.9, so each of the
  // nine treads stands out by the same 0.05. A change to the ramp needs a new step.
  tower.Trim =
      Slab({0, 2.85f, -2.8f}, {2.2f, 0.08f, 0.14f}, kLeather).Repeated(9, {0, -0.319f, -0.7f});
  // On the deck, not on the ground below it.
  tower.LootSpots = {{0, kDeck, 0}};
  return tower;
}

Prop Pier() {
  const Mesh deck = Slab({0, -0.2f, 10}, {3.2f, 0.2f, 20}, kWood);
  // One plain slab serves both the distant view and collision, so the gaps between the planks
  // affect only the near mesh.
  Prop pier{.Far = deck, .Solid = deck};
  // Planks 1.18 long at a pitch of 1.25 leave gaps of 0.07, and sixteen of them cover the 20 long
  // deck.
  pier.Near = Roughened(
      Slab({0, -0.18f, 0.6f}, {3.2f, 0.18f, 1.18f}, kWood.Shade(1.3f)).Repeated(16, {0, 0, 1.25f}),
      0.015f);
  pier.Near.Add(
      Cylinder(0.17f, 2, 5, kLeather).At({1.6f, -1.4f, 4.5f}).Repeated(4, {0, 0, 5}).BothSides());
  return pier;
}

}  // namespace assetgen::worlds
