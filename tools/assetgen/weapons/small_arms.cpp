/*
 * Describes the handguns and submachine guns in the same side-view coordinates as the long guns:
 * {z, y} pairs, the muzzle towards +z and the right hand's grip at the origin. A function per gun
 * joins simple shapes into Frame, Magazine and Slide and fills in the numbers that must agree with
 * them. The two pistols are held with both hands on the grip and pass through Enlarged before they
 * leave SmallArms; the others keep the size they are written in.
 */
#include "assetgen/weapons/gun.h"

namespace assetgen {
namespace {

using namespace palette;

// A handgun of true size would be lost between the two fists.
Gun Enlarged(Gun gun) {
  // Scaling about the origin keeps the grip inside the fists. The points taken from the shapes
  // must grow with them: the M1911's Muzzle goes from {21, 8.2} to {25.2, 9.84} and its Sight from
  // 11.6 to 13.92. LeftHand stays as it is, and neither pistol sets one.
  constexpr float kFactor = 1.2f;
  for (Mesh* part : {&gun.Frame, &gun.Magazine, &gun.Slide}) {
    *part = part->Scaled(kFactor);
  }
  gun.Muzzle *= kFactor;
  gun.Sight *= kFactor;
  return gun;
}

// The iron sights belong to the Slide, not to the Frame as on the other guns, so they travel with
// it. The grooves at the rear are 3.95 wide against the slide's 3.8, which makes them stand out on
// both sides. The magazine is 2.8 wide and sits inside the 4.5 wide grip plates. Sizes here are
// those before Enlarged.
Gun M1911() {
  return {.Key = "M1911",
          .Frame =
              Join({PistolGrip(kGunmetal), Trigger(), Housing({-5, 15}, {4, 6.4f}, 3.4f, kGunmetal),
                    Slab({{-1.6f, 3.6f}, {2.6f, 3.6f}, {0.8f, -6}, {-3.6f, -5.6f}}, 4.5f, kWood),
                    Barrel({8, 20.6f}, 8.2f, 1.2f, kSteel),
                    Beam({0, 6.4f, -4.4f}, {0, 9, -6}, {1, 1.3f}, kCharcoal)}),
          .Magazine = Slab({{-1.5f, 2}, {1.8f, 2}, {1.4f, -8.2f}, {-4.2f, -7.7f}}, 2.8f, kCharcoal),
          .Slide = Join({Housing({-4.5f, 20}, {6.2f, 10.4f}, 3.8f, kSilver),
                         Bar({-3, -2.4f}, {7, 9.5f}, 3.95f, kSteel).Repeated(4, {0, 0, 1.3f}),
                         IronSights({-3.6f, 19}, {10.3f, 10.3f}, 11.6f)}),
          .Muzzle = {21, 8.2f},
          .Support = ESupport::BothOnGrip,
          .Sight = 11.6f,
          .Kick = 1.5f,
          .FireSeconds = 0.22f};
}

Gun Magnum() {
  // The flutes are ringed about the z axis here and raised to the cylinder's axis at 7.6 only when
  // they are joined to it; raised first, they would circle the grip.
  const Mesh flutes = Bar({4.5f, 9.6f}, {2.9f, 3.4f}, 1.1f, kCharcoal).Around(6, {0, 0, 1});
  return {
      .Key = "Magnum",
      .Frame = Join(
          {Slab({{-3, 5}, {2.6f, 5}, {1.2f, 0}, {1, -7}, {-5.4f, -7}, {-5, -1}}, 4.2f, kLeather),
           Slab({{-4, 4}, {12, 3.4f}, {12, 11.8f}, {0, 11.8f}, {-1.6f, 8}}, 3.2f, kSilver),
           Trigger(), Barrel({12, 29}, 9.4f, 1.8f, kSilver),
           Housing({12, 27}, {5.6f, 8.4f}, 2.4f, kSteel),
           Bar({12, 28.6f}, {10.6f, 11.8f}, 1.3f, kSteel),
           Beam({0, 8, -1.6f}, {0, 10.8f, -4.4f}, {1, 1.4f}, kCharcoal),
           IronSights({0.4f, 28.4f}, {11.7f, 11.7f}, 13.2f)}),
      .Magazine = Join({Tube({2, 9.5f}, 7.6f, 3.5f, kSteel), flutes.At({0, 7.6f, 0})}),
      .Muzzle = {29, 9.4f},
      .Support = ESupport::BothOnGrip,
      .Sight = 13.2f,
      .Kick = 3,
      .FireSeconds = 0.45f};
}

// The magazine goes up through the grip, so the grip is a plain housing 4 wide around a magazine
// 2.8 wide, and no PistolGrip is added. The orange foot is wider than the magazine and lies wholly
// below the grip, which ends at -6.5.
Gun Uzi() {
  return {.Key = "Uzi",
          .Frame =
              Join({Housing({-12, 20}, {4.4f, 11.6f}, 5.2f, kGunmetal), Trigger(),
                    Housing({-3, 2.8f}, {-6.5f, 5}, 4, kCharcoal),
                    Housing({10, 21}, {3.2f, 8}, 6, kBlack),
                    Bar({-9, 6}, {8.4f, 9.6f}, 5.4f, kSteel), Tube({20, 23}, 8.4f, 2.2f, kCharcoal),
                    Barrel({23, 30}, 8.4f, 1.2f, kSteel), Bar({-27, -12}, {6, 7.4f}, 2.6f, kSteel),
                    Bar({-28.5f, -27}, {-2, 8}, 3.6f, kCharcoal),
                    IronSights({-10, 19}, {11.5f, 11.5f}, 14.4f)}),
          .Magazine = Join({Bar({-2, 1.8f}, {-17, 0}, 2.8f, kSteel),
                            Bar({-2.4f, 2.2f}, {-18, -17}, 3.2f, kOrange)}),
          .Slide = Bar({8, 10}, {11.5f, 12.8f}, 2, kSilver),
          .Muzzle = {30, 8.4f},
          .LeftHand = {16, 1.6f},
          .Sight = 14.4f,
          .Kick = 0.6f,
          .FireSeconds = 0.12f};
}

// The cocking handle is 3 wide and shifted by -2 in x, so it reaches from -3.5 to -0.5 and shows
// on the left. LeftHand is about 1.7 below the sloping fore-end at z = 25, the gap that a cupping
// hand needs.
Gun MP5() {
  return {
      .Key = "MP5",
      .Frame =
          Join({Housing({-8, 21}, {6, 12}, 4.6f, kGunmetal), PistolGrip(kCharcoal), Trigger(),
                Housing({-5, 15}, {3.6f, 6.6f}, 4.2f, kCharcoal),
                Slab({{19, 3.8f}, {35, 5.6f}, {35, 10}, {19, 10}}, 5.6f, kPine),
                Tube({21, 38}, 11, 1.3f, kGunmetal), Barrel({35, 45}, 8, 1.4f, kSteel),
                Slab({{-8, 11}, {-8, 6}, {-17, 4.6f}, {-28, -1}, {-28, 8.6f}}, 4.2f, kPine),
                Bar({-29.5f, -28}, {-1.2f, 8.8f}, 4.4f, kBlack),
                Bar({-2, 14}, {8.4f, 9.4f}, 4.8f, kSteel), IronSights({-5, 38}, {11.9f, 8}, 15)}),
      .Magazine = Slab({{10.4f, 5}, {14.6f, 5}, {15.6f, -3}, {19, -11}, {15, -12.8f}, {11.4f, -4}},
                       2.8f, kSteel),
      .Slide = Bar({30, 31.6f}, {10.6f, 12}, 3, kSilver).At({-2, 0, 0}),
      .Muzzle = {45, 8},
      .LeftHand = {25, 2.8f},
      .Sight = 15,
      .Kick = 0.6f,
      .FireSeconds = 0.12f};
}

Gun TommyGun() {
  // The drum is turned on a lathe about the y axis, from 10 to 16. Turning it by 90 degrees about
  // x makes those heights its z range, so it faces forwards.
  const Mesh drum = Join(
      {Lathe({{0, 10}, {7.4f, 10}, {8.4f, 11}, {8.4f, 15}, {7.4f, 16}, {0, 16}}, 12, kCharcoal),
       Cylinder(2.4f, 7.4f, 6, kGold).At({0, 9.3f, 0})});
  // The drum has a radius of 8.4 and is lowered by 1.4, so it spans -9.8 to 7 in height and its
  // top is buried in the receiver, which starts at 4.6. LeftHand lies inside the wooden fore grip,
  // as Support = ForeGrip expects.
  return {.Key = "TommyGun",
          .Frame =
              Join({Housing({-9, 21}, {4.6f, 11.4f}, 4.8f, kGunmetal), PistolGrip(kWood), Trigger(),
                    Slab({{-8, 8.4f}, {-8, 4.4f}, {-15, 2}, {-32, -5}, {-33, 6.4f}, {-16, 6.4f}},
                         4.4f, kWood),
                    Tube({21, 46}, 8.6f, 1.3f, kCharcoal),
                    Tube({22, 23.4f}, 8.6f, 2.2f, kSteel).Repeated(5, {0, 0, 2.8f}),
                    Barrel({45, 51}, 8.6f, 1.9f, kGold),
                    Slab({{22, 6.4f}, {33, 6.4f}, {29, 3}, {27.4f, -6}, {22.4f, -5.4f}, {24, 3}},
                         3.6f, kWood),
                    IronSights({-7, 50}, {11.3f, 10}, 14)}),
          .Magazine = drum.Turned({90, 0, 0}).At({0, -1.4f, 0}),
          .Slide = Bar({10, 12}, {11.3f, 12.8f}, 1.8f, kGold),
          .Muzzle = {51, 8.6f},
          .LeftHand = {25.6f, -0.6f},
          .Support = ESupport::ForeGrip,
          .Kick = 0.8f,
          .FireSeconds = 0.12f};
}

}  // namespace

// The pistols are enlarged here and nowhere else, so that the factor is applied once.
std::vector<Gun> SmallArms() {
  return {Enlarged(M1911()), Enlarged(Magnum()), Uzi(), MP5(), TommyGun()};
}

}  // namespace assetgen
