/*
 * Describes the long guns as data: meshes joined from simple shapes, plus the points and numbers
 * that hands, flash and clips need. Shapes are drawn as side views in {z, y} pairs, with z running
 * towards the muzzle, x across the gun and the right hand's grip at the origin. Frame, Magazine
 * and Slide stay apart because GunModel gives them nodes of their own. Muzzle, LeftHand and Sight
 * repeat positions found in the shapes, so a change to a barrel, fore-end or sight has to be
 * carried over to them by hand.
 */
#include "assetgen/weapons/gun.h"

namespace assetgen {
namespace {

using namespace palette;

// A stock whose wrist is the grip.
Mesh SportingStock(Color color) {
  // The outline already dips to -5.4 behind the trigger for the right hand, so guns with this
  // stock add no PistolGrip. The black butt plate is 0.2 larger than the stock's end above and
  // below, which leaves a visible rim.
  return Join({Slab({{4, 9},
                     {4, 3.6f},
                     {1.6f, 1},
                     {0, -5.4f},
                     {-5, -5.4f},
                     {-8, -1.4f},
                     {-31, -6},
                     {-31, 7},
                     {-12, 7},
                     {-6, 4.6f},
                     {-3, 8}},
                    4.2f, color),
               Bar({-33, -31}, {-6.2f, 7.2f}, 4.4f, kBlack)});
}

// A shell 6.5 long that lies along z with its base at `z`. The gold base is 0.1 thicker than the
// red case, so the rim shows.
Mesh ShotShell(float z, float y) {
  return Join({Tube({z, z + 1.4f}, y, 1.3f, kGold), Tube({z + 1.4f, z + 6.5f}, y, 1.2f, kRed)});
}

// The barrel ends at z = 62 on height 8, hence Muzzle; the iron sights line up at 14.6, hence
// Sight. The underside of the fore-end is at about 4.2 where the left hand holds it, and LeftHand
// lies 1.4 lower, because a cupping hand carries its load just above its own origin. The other
// guns held by the fore-end keep a similar gap, from 1.4 to 1.8.
Gun AK47() {
  const Color wood = Hex(0xb8642c);
  return {.Key = "AK47",
          .Frame =
              Join({Slab({{-8, 4.4f}, {21, 4.4f}, {21, 12}, {-4, 12}, {-8, 9.6f}}, 4.8f, kGunmetal),
                    Bar({-6, 20}, {8.4f, 9}, 5, kCharcoal), PistolGrip(wood), Trigger(),
                    Slab({{-8, 9.4f}, {-8, 4.6f}, {-31, -3}, {-31, 7.6f}, {-15, 7.6f}}, 4.2f, wood),
                    Slab({{21, 3.8f}, {37, 5.2f}, {37, 9.4f}, {21, 9.4f}}, 5.4f, wood),
                    Tube({23, 36}, 11, 2, wood.Shade(1.12f)), Tube({36, 46}, 11, 1.1f, kSteel),
                    Bar({45, 47.4f}, {8, 12}, 2.2f, kCharcoal), Tube({37, 58}, 8, 1.2f, kGunmetal),
                    Barrel({57, 62}, 8, 1.7f, kCharcoal), IronSights({17, 56}, {11.9f, 8}, 14.6f)}),
          .Magazine = Slab({{10, 5},
                            {17.4f, 5},
                            {18.6f, -2},
                            {21.6f, -8},
                            {25, -11.6f},
                            {19.6f, -16.4f},
                            {14.6f, -11},
                            {11.4f, -3.6f}},
                           3.2f, kOrange.Shade(0.8f)),
          .Slide = Bar({12, 14}, {9.4f, 10.8f}, 7.4f, kSilver),
          .Muzzle = {62, 8},
          .LeftHand = {26, 2.8f},
          .Sight = 14.6f,
          .Kick = 1.2f};
}

Gun SCARb() {
  const Color sand = Hex(0xd2ac6c);
  return {
      .Key = "SCARb",
      .Frame = Join(
          {Housing({-8, 39}, {6, 12}, 5.2f, sand), PistolGrip(kCharcoal), Trigger(),
           Slab({{-5, 6.4f}, {-4, 3.8f}, {9, 3.8f}, {9.4f, 0.6f}, {18, 1.4f}, {18, 6.4f}}, 4.6f,
                sand.Shade(0.82f)),
           Slab({{-8, 11.6f}, {-8, 5}, {-19, 4.4f}, {-23, -2}, {-29, -2}, {-29, 9}, {-14, 9.4f}},
                4.6f, sand.Shade(0.9f)),
           Bar({-30.6f, -29}, {-2.2f, 9.2f}, 4.8f, kBlack), Rail({8, 38}, 12),
           Bar({22, 25.4f}, {8.6f, 10.2f}, 5.4f, kCharcoal).Repeated(3, {0, 0, 5.2f}),
           Bar({21, 38}, {4.4f, 6.2f}, 4, kCharcoal), Tube({39, 52}, 8.6f, 1.2f, kGunmetal),
           Barrel({51, 57}, 8.6f, 1.8f, kCharcoal), ReflexSight(2, 12)}),
      .Magazine = Slab({{10.4f, 3}, {17, 3}, {17.6f, -5}, {19, -11}, {12.6f, -12.4f}, {11, -5.6f}},
                       3.2f, kGunmetal),
      .Slide = Bar({15, 17}, {9, 10.4f}, 3, kBlack).At({-3, 0, 0}),
      .Muzzle = {57, 8.6f},
      .LeftHand = {26, 3},
      .Sight = 15.2f,
      .Kick = 0.9f};
}

Gun M249() {
  // One cartridge of the belt, lying along z with its narrow end forward.
  const Mesh round = Rod({0, 0, 10.4f}, {0, 0, 18}, 0.85f, 0.5f, 4, kGold);
  return {
      .Key = "M249",
      .Frame = Join(
          {Housing({-9, 23}, {4, 11.6f}, 6.6f, kGunmetal), PistolGrip(kBlack), Trigger(),
           Slab({{-5, 11.4f}, {21, 11.4f}, {20, 14}, {-1, 14}}, 6, kCharcoal),
           Slab({{-9, 11}, {-9, 5}, {-18, 4}, {-21, -1.6f}, {-31, -2.6f}, {-31, 10}, {-19, 8.6f}},
                4.8f, kCharcoal),
           Housing({22, 41}, {3, 9.4f}, 6.8f, kOlive), Bar({23, 43}, {10, 12.4f}, 4.4f, kSteel),
           Bar({25, 27}, {10.6f, 11.8f}, 4.6f, kBlack).Repeated(4, {0, 0, 4.4f}),
           Tube({41, 63}, 9.4f, 1.5f, kGunmetal), Tube({41, 52}, 5.8f, 1.2f, kCharcoal),
           Barrel({62, 68}, 9.4f, 2.1f, kCharcoal), Bipod(46, 5),
           Beam({2, 12, 23}, {5.5f, 17, 22}, {1.2f, 1.2f}, kSteel),
           Tube({12, 23}, 17, 1.4f, kBlack).At({5.5f, 0, 0}),
           IronSights({0, 52}, {13.9f, 10}, 16.4f)}),
      .Magazine = Join({Housing({9.4f, 20}, {-10, 3.6f}, 13, kOlive),
                        Bar({9.2f, 20.2f}, {-3, -1.4f}, 13.2f, kYellow),
                        round.Repeated(5, {0.55f, 1.6f, 0}).At({-6.2f, 4.2f, 0})}),
      .Muzzle = {68, 9.4f},
      .LeftHand = {27, 1.4f},
      .Sight = 16.4f,
      .FireSeconds = 0.12f};
}

// The three spare shells are turned by -90 degrees about x to stand upright, base down, and are
// then set 3 apart along the left side of the receiver. The Magazine is a single shell low in the
// receiver, since the tube under the barrel is part of the Frame.
Gun BenelliM4() {
  return {
      .Key = "BenelliM4",
      .Frame = Join(
          {Slab({{-6, 4}, {19, 4}, {19, 11.6f}, {-2, 11.6f}, {-6, 9.4f}}, 4.8f, kSteel),
           PistolGrip(kBlack), Trigger(), Tube({-19, -6}, 7.4f, 1.9f, kGunmetal),
           Slab({{-15, 10}, {-15, 4.6f}, {-25, -2.6f}, {-30, -2.6f}, {-30, 10}}, 4.4f, kCharcoal),
           Housing({19, 40}, {3.2f, 9}, 6, kCharcoal),
           Bar({22, 23.2f}, {3, 7.6f}, 6.3f, kBlack).Repeated(4, {0, 0, 4.4f}),
           Barrel({19, 62}, 9.8f, 1.8f, kGunmetal), Tube({40, 57}, 6, 1.6f, kSteel),
           Bar({52, 54}, {4.4f, 11}, 3.8f, kCharcoal),
           ShotShell(0, 0).Turned({-90, 0, 0}).Repeated(3, {0, 0, 3}).At({-3.2f, 4.6f, 4}),
           IronSights({-1, 60}, {11.5f, 11}, 13.8f)}),
      .Magazine = ShotShell(10, 5.2f),
      .Slide = Bar({14, 16}, {8.6f, 10}, 7, kSilver),
      .Muzzle = {62, 9.8f},
      .LeftHand = {26, 1.6f},
      .Sight = 13.8f,
      .Kick = 2.4f,
      .FireSeconds = 0.4f};
}

Gun DoubleBarrel() {
  return {.Key = "DoubleBarrel",
          .Frame = Join(
              {SportingStock(kLeather.Shade(1.15f)), Trigger(),
               Slab({{1, 4}, {14, 4}, {14, 11.2f}, {5, 11.2f}, {1, 8.6f}}, 7, kSilver),
               Bar({5, 11.6f}, {5.8f, 9}, 7.2f, kGold),
               Barrel({14, 60}, 9, 2.1f, kGunmetal).At({1.9f, 0, 0}).BothSides(),
               Slab({{14, 3.8f}, {33, 4.4f}, {38, 8}, {14, 8}}, 6.4f, kLeather.Shade(1.15f)),
               Beam({1.8f, 9, 3}, {1.8f, 12, 0}, {1, 1.5f}, kCharcoal).BothSides(),
               Bar({14, 60}, {10, 11.2f}, 1, kSteel), Bar({58, 59}, {11.2f, 12.2f}, 0.8f, kGold)}),
          .Magazine = ShotShell(14, 9).At({1.9f, 0, 0}).BothSides(),
          .Muzzle = {60, 9},
          .LeftHand = {25, 2.4f},
          .Sight = 13,
          .Kick = 3,
          .FireSeconds = 0.45f};
}

Gun MGLMK1S() {
  // One chamber, 4.8 above the axis of the drum, with a gold cap just behind its rear end.
  const Mesh chamber =
      Join({Tube({10, 24}, 4.8f, 3, kTan), Spun({{0, 9.8f}, {2.1f, 9.9f}}, 4.8f, kGold)});
  // The six chambers are ringed about the z axis first and lifted by 2.6 afterwards; lifted first,
  // they would circle the wrong centre. The top chamber then lies at 2.6 + 4.8 = 7.4, nearly in
  // line with the barrel at 7.6. LeftHand is the middle of the upright fore grip, which spans -8
  // to 4 in height, and so Support has to be ForeGrip.
  return {.Key = "MGLMK1S",
          .Frame = Join(
              {PistolGrip(kCharcoal), Trigger(), Housing({-5, 9}, {3.8f, 10.6f}, 4.6f, kGunmetal),
               Bar({5, 27}, {10.4f, 12.4f}, 3.6f, kGunmetal),
               Tube({24, 25.6f}, 2.6f, 7.6f, kGunmetal), Barrel({25, 50}, 7.6f, 3.3f, kCharcoal),
               Housing({26, 40}, {3.4f, 11.8f}, 7.4f, kTan), Tube({46, 48}, 7.6f, 3.6f, kOrange),
               Housing({27.4f, 32}, {-8, 4}, 3.8f, kCharcoal), Tube({-20, -5}, 8, 1.8f, kSteel),
               Slab({{-14, 10.6f}, {-14, 5.4f}, {-24, -1}, {-28, -1}, {-28, 10.6f}}, 4.4f, kTan),
               ReflexSight(10, 12.4f)}),
          .Magazine = chamber.Around(6, {0, 0, 1}).At({0, 2.6f, 0}),
          .Muzzle = {50, 7.6f},
          .LeftHand = {29.6f, -2},
          .Support = ESupport::ForeGrip,
          .Sight = 15.6f,
          .Kick = 2.6f,
          .FireSeconds = 0.5f};
}

// The Slide is the whole bolt: handle, knob and a tube that shows behind the receiver from z = -4
// to -2. The knob's centre lies just past the end of the handle, so the two stay joined as they
// move. Sight is the height of the scope's axis.
Gun M24() {
  return {
      .Key = "M24",
      .Frame = Join({SportingStock(kOlive), Trigger(),
                     Slab({{3, 3.4f}, {42, 4.8f}, {44, 9}, {3, 9}}, 5.2f, kOlive),
                     Tube({-2, 20}, 9.6f, 2.1f, kGunmetal), Tube({20, 72}, 9.4f, 1.3f, kGunmetal),
                     Barrel({70, 77}, 9.4f, 1.9f, kCharcoal),
                     Housing({-26, -13}, {5, 9}, 5, kLeather), Scope({-4, 26}, 16, kCharcoal)}),
      .Magazine = Bar({10, 18}, {-0.6f, 5}, 3.2f, kCharcoal),
      .Slide =
          Join({Beam({0, 10, 1}, {5, 7.6f, 0}, {1, 1}, kSilver),
                Sphere(1.4f, 5, kSilver).At({5.4f, 7.4f, 0}), Tube({-4, 0}, 9.6f, 1.4f, kSilver)}),
      .Muzzle = {77, 9.4f},
      .LeftHand = {25, 2.4f},
      .Sight = 16,
      .Kick = 2.4f,
      .FireSeconds = 0.6f};
}

// Muzzle is the front of the muzzle brake at z = 88, not the end of the barrel at 80. The brake's
// dark ports are 8.2 wide against its 8, so they show on both sides.
Gun M82A1() {
  return {.Key = "M82A1",
          .Frame = Join(
              {Housing({-20, 50}, {6.4f, 12.6f}, 5.8f, kSteel), PistolGrip(kBlack), Trigger(),
               Slab({{-31, 11},
                     {-31, -2},
                     {-25, -2},
                     {-20, 3.8f},
                     {32, 3.8f},
                     {36, 7},
                     {-19, 7},
                     {-19, 11}},
                    5, kGunmetal),
               Bar({-33, -31}, {-2.4f, 11.4f}, 5.4f, kBlack),
               Bar({26, 29.6f}, {9, 10.8f}, 6, kBlack).Repeated(4, {0, 0, 5.8f}),
               Tube({50, 80}, 9.6f, 1.7f, kGunmetal), Housing({78, 88}, {7.2f, 12}, 8, kCharcoal),
               Bar({80, 82}, {8.4f, 10.8f}, 8.2f, kBlack.Shade(0.5f)).Repeated(2, {0, 0, 4}),
               Bipod(42, 6), Scope({-6, 26}, 18, kTan)}),
          .Magazine = Slab({{9.6f, 4}, {21, 4}, {21, -5}, {9.6f, -8}}, 4, kCharcoal),
          .Slide = Bar({12, 14}, {9, 10.6f}, 8.4f, kSilver),
          .Muzzle = {88, 9.6f},
          .LeftHand = {27, 2.2f},
          .Sight = 18,
          .Kick = 3.2f,
          .FireSeconds = 0.6f};
}

}  // namespace

// The key of a gun names its output files, so it must be unique here and among SmallArms.
std::vector<Gun> LongArms() {
  return {AK47(), SCARb(), M249(), BenelliM4(), DoubleBarrel(), MGLMK1S(), M24(), M82A1()};
}

}  // namespace assetgen
