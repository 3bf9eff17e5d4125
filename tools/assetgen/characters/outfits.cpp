/*
 * Dresses the shared figure in nine ways: each builder fills one Outfit with colours and meshes,
 * and Outfits() gathers them. The colours tint the body that figure.cpp models, while the meshes
 * are laid over it, so they have to be a little larger than the body or they sink into it. Limb
 * pieces stay about x = 0, because figure.cpp moves and mirrors them. The initialisers must follow
 * the order of the fields in Outfit, and a mesh left out stays empty.
 */
#include "assetgen/characters/outfit.h"
#include "assetgen/characters/wardrobe.h"

namespace assetgen {
namespace {

using namespace palette;

// Skin tones. An outfit that uses NoseAndEars gives it the same tone as Skin, because those pieces
// are separate from the head and have to match it.
constexpr Color kFair = Hex(0xf6c9a4);
constexpr Color kTanned = Hex(0xe0a374);
constexpr Color kDark = Hex(0x96603f);
constexpr Color kGinger = Hex(0xd4692a);

// The dome is 38 deep, so its front is at z = 19 and the star at 19.2 lies just clear of it. The
// pouches are 9 wide and step by 11, which puts them at x = -11, 0 and 11.
Outfit TrainingSoldier() {
  const Color cloth = Hex(0x7f9a48);
  const Color armor = Hex(0x566b36);
  return {.Name = "TrainingSoldier",
          .Skin = kTanned,
          .Shirt = cloth,
          .Sleeve = cloth,
          .Forearm = cloth,
          .Cuff = armor,
          .Glove = kBark,
          .Fingers = kTanned,
          .Trousers = Hex(0x6b8240),
          .Boots = kBark,
          .Hat = armor,
          .Face = Join({Eyes(kBlack, kBark, 10), NoseAndEars(kTanned), Mouth(), ShortHair(kBark)}),
          .Headgear = Join({Dome(25, armor), Band(6.5f, 9.5f, {43, 44}, 10, armor.Shade(0.8f)),
                            Loft({{{0, -4, -8}, {43, 27}, 7}, {{0, 7, -5}, {41, 31}, 8}}, armor),
                            Star(5, {0, 14.5f, 19.2f}, kWhite),
                            Beam({17.5f, 4, 7}, {12, -17, 9}, {2.5f, 2}, kBark).BothSides()}),
          .OnChest =
              Join({Vest(kTan), Pouch({9, 12, 5}, {-11, 112, 17.5f}, kSand).Repeated(3, {11, 0, 0}),
                    Rucksack(armor), Rod({-18, 141, -21}, {18, 141, -21}, 6, 6, 6, kSand)}),
          .OnHips = Belt(kBark, kSilver),
          .OnUpperArm = Band(119, 124, {17.5f, 18.5f}, 4.5f, kOrange),
          .OnShin = KneePad(kCharcoal)};
}

Outfit Pilot() {
  const Color jacket = Hex(0x9a5a2e);
  return {
      .Name = "Pilot",
      .Skin = kFair,
      .Shirt = jacket,
      .Sleeve = jacket,
      .Forearm = jacket,
      .Cuff = kCream,
      .Glove = kLeather,
      .Fingers = kWood,
      .Trousers = kTan,
      .Boots = kBlack,
      .Hat = kLeather,
      .Face = Join({Eyes(kNavy, kGold.Shade(0.7f), -4), NoseAndEars(kFair), Grin()}),
      .Headgear = Join({Dome(22, kLeather),
                        Loft({{{0, -13, -6}, {37, 22}, 4}, {{0, 8, -5}, {39, 28}, 5}}, kLeather),
                        Rod({18, -1, 0}, {22.5f, -1, 0}, 7, 5, 6, kCream).BothSides(),
                        Band(10, 14, {40, 39}, 8, kBlack),
                        Goggles(kGold, kGlass).Turned({-15, 0, 0}).At({0, 14, 18.5f})}),
      .OnChest = Join({Loft({{{0, 135, 0}, {36, 33}, 9}, {{0, 146, -2}, {41, 35}, 10}}, kCream),
                       Block({2, 26, 2}, {0, 121, 14.5f}, kGold),
                       Pouch({10, 9, 2}, {-11, 122, 15}, kLeather),
                       Beam({8, 141, 17}, {11, 114, 17}, {8, 3}, kRed),
                       Band(141, 147, {27, 35}, 8, kRed).At({0, 0, 1}),
                       Beam({6, 144, -18}, {14, 116, -21}, {9, 2}, kRed),
                       Star(9, {0, 122, 15.2f}, kCream).Turned({0, 180, 0})}),
      .OnHips = Belt(kBark, kGold),
      .OnShin = Band(25, 31, {21, 22}, 5, kCream)};
}

// The hair is in Face, not Headgear, so it belongs to the body mesh and doesn't depend on the cap.
// The pouch in front sits on the slanting strap, which rises from y = 104 to 137 between x = -17
// and 14 and so has reached about 126 at x = 4. The cap's peak is 22 deep about z = 22: it starts
// at 11, inside the dome, and reaches 33.
Outfit Scout() {
  const Color hair = Hex(0x3a2330);
  return {
      .Name = "Scout",
      .Skin = kDark,
      .Shirt = kTeal,
      .Sleeve = kTeal,
      .Forearm = kDark,
      .Cuff = kYellow,
      .Glove = kPink,
      .Fingers = kDark,
      .Trousers = kNavy,
      .Boots = kWhite,
      .Hat = kPink,
      .Face = Join({Eyes(kBlack, hair, 2), NoseAndEars(kDark), Grin(), ShortHair(hair),
                    Block({4, 22, 6}, {16.5f, -1, 10}, hair).BothSides(),
                    Loft({{{0, -24, -29}, {3, 3}, 1},
                          {{0, -8, -30}, {14, 13}, 4},
                          {{0, 7, -25}, {13, 14}, 4},
                          {{0, 11, -19}, {7, 8}, 2}},
                         hair)}),
      .Headgear =
          Join({Dome(22, kPink), Patch({13, 6}, {0, 12, 19.2f}, kWhite),
                Band(0, 2, {31, 22}, 7, kPink.Shade(0.85f)).Turned({8, 0, 0}).At({0, 7, 22}),
                Rod({18, -1, 0}, {23, -1, 0}, 7.5f, 6, 6, kYellow).BothSides()}),
      .OnChest = Join({Loft({{{0, 137, -4}, {30, 28}, 8}, {{0, 146, -6}, {34, 28}, 8}}, kYellow),
                       Beam({-17, 104, 14}, {14, 137, 15.5f}, {2.5f, 6}, kCharcoal),
                       Pouch({7, 10, 4}, {4, 126, 18}, kOrange), Rucksack(kYellow)}),
      .OnHips = Join({Belt(kCharcoal, kYellow), Pouch({6, 13, 12}, {-23, 87, 0}, kOrange)}),
      .OnUpperArm = Band(101, 108, {15.5f, 16.5f}, 4, kWhite),
      .OnShin = KneePad(kPink)};
}

Outfit Sheriff() {
  const Color felt = Hex(0xcf9a55);
  // The brim's sides are lifted by the square of x: nothing at x = 0, about 2.2 at 16.5 and 8.7 at
  // the rim's 33, so front and back stay low. The brim is warped before it is joined, so that the
  // band and the crown keep their shape.
  const Mesh brim = Lathe({{0, 7}, {33, 7}, {33, 9}, {0, 10}}, 12, felt).Warped([](vec3 p) {
    return p + vec3(0, p.x * p.x * 0.008f, 0);
  });
  // The cream block's front is at z = 17.7, just past the vest's deepest 17.5, so the vest looks
  // open over the shirt. The small gold pieces on the belt lie at x = 8, 11 and 14 and are then
  // mirrored, which leaves the middle to the buckle.
  return {
      .Name = "Sheriff",
      .Skin = kTanned,
      .Shirt = kCream,
      .Sleeve = kCream,
      .Forearm = kCream,
      .Cuff = kLeather,
      .Glove = kTan,
      .Fingers = kSand,
      .Trousers = Hex(0x3f68a8),
      .Boots = kLeather,
      .Hat = felt,
      .Face =
          Join({Eyes(kBlack, kBark, 12), NoseAndEars(kTanned), Moustache(kBark), ShortHair(kBark)}),
      .Headgear = Join(
          {brim, Band(9, 15, {36, 35}, 8, kBark),
           Loft({{{0, 15, 0}, {35, 34}, 8}, {{0, 27, 0}, {27, 29}, 7}, {{0, 29, 0}, {18, 22}, 5}},
                felt)}),
      .OnChest = Join({Vest(kLeather), Block({9, 28, 3}, {0, 117.5f, 16.2f}, kCream),
                       Star(5.5f, {-11.5f, 124, 17.6f}, kGold), Band(140, 146, {28, 27}, 7, kRed),
                       Extrude({{-12, 144}, {12, 144}, {0, 127}}, 4, kRed).At({0, 0, 17})}),
      .OnHips = Join({Belt(kBark, kGold),
                      Block({2, 6, 2}, {8, 95.5f, 15}, kGold).Repeated(3, {3, 0, 0}).BothSides()}),
      .OnShin = Band(26, 34, {20, 21}, 5, kWood)};
}

// Each tank has a radius of 7.5 and is moved 8 out before mirroring, so the pair stands side by
// side without merging. The helmet's brim is set 5 back, so it reaches further behind than in
// front, and the turn of -9 degrees lifts its front edge. The loft on the hips is wider than the
// trousers, so that the coat hangs over them.
Outfit Firefighter() {
  const Color coat = Hex(0xf2a922);
  const Mesh tank = Lathe({{0, 102}, {7.5f, 103}, {7.5f, 135}, {0, 142}}, 6, kRed);
  return {.Name = "Firefighter",
          .Skin = kDark,
          .Shirt = coat,
          .Sleeve = coat,
          .Forearm = coat,
          .Cuff = kSilver,
          .Glove = kRed,
          .Fingers = kRed.Shade(0.85f),
          .Trousers = coat.Shade(0.9f),
          .Boots = kBlack,
          .Hat = kRed,
          .Face = Join({Eyes(kBlack, kBlack, 5), NoseAndEars(kDark), Grin(), ShortHair(kBlack)}),
          .Headgear = Join({Dome(25, kRed), Block({5, 8, 30}, {0, 23, -1}, kRed.Shade(0.8f)),
                            Band(0, 2.5f, {47, 58}, 14, kRed).Turned({-9, 0, 0}).At({0, 5.5f, -5}),
                            Extrude({{-6, 10}, {6, 10}, {7.5f, 22}, {0, 27}, {-7.5f, 22}}, 3, kGold)
                                .At({0, 0, 19.5f})}),
          .OnChest = Join(
              {Band(114, 120, {44.5f, 30.5f}, 6, kSilver), Band(139, 147, {31, 28}, 7, kCharcoal),
               Profile({{-15, 104}, {-16.5f, 133}, {-11, 144}, {11, 144}, {16.5f, 133}, {15, 104}},
                       5, kCharcoal)
                   .At({12, 0, 0})
                   .BothSides(),
               tank.At({8, 0, -22}).BothSides(), Block({32, 4, 15}, {0, 122, -22}, kCharcoal)}),
          .OnHips = Join({Loft({{{0, 78, 0}, {46, 31}, 6}, {{0, 94, 0}, {41, 28}, 6}}, coat),
                          Belt(kCharcoal, kSilver)}),
          .OnUpperArm = Band(114, 120, {17, 18}, 4.5f, kSilver),
          .OnShin = Band(31, 37, {19, 20}, 4.5f, kSilver)};
}

Outfit Ninja() {
  const Color cloth = Hex(0x3a3d5e);
  // Modelled upright about its own origin, so that it can be tilted first and moved afterwards.
  // After the turn of 32 degrees, the end of the handle at y = 42 comes to about x = -22, y = 158,
  // and BothSides adds the mirror image, so that two swords cross on the back.
  const Mesh sword =
      Join({Beam({0, -34, 0}, {0, 22, 0}, {4.5f, 3}, kBlack), Block({10, 2, 7}, {0, 23, 0}, kGold),
            Beam({0, 24, 0}, {0, 42, 0}, {3.5f, 3}, kRed)});
  // The Face is eyes alone, because the mask in Headgear covers the head from y = -19 to -3.5,
  // where a mouth would be. The silver plate's front at z = 20.5 stands out from the red band's
  // 19.75.
  return {.Name = "Ninja",
          .Skin = kFair,
          .Shirt = cloth,
          .Sleeve = cloth,
          .Forearm = kSteel,
          .Cuff = kRed,
          .Glove = kCharcoal,
          .Fingers = kFair,
          .Trousers = cloth.Shade(0.85f),
          .Boots = kBlack,
          .Hat = cloth,
          .Face = Eyes(kBlack, kBlack, 18),
          .Headgear = Join({Dome(21, cloth), Band(6, 12, {40.5f, 39.5f}, 8, kRed),
                            Block({13, 4.5f, 1}, {0, 9, 20}, kSilver),
                            Loft({{{0, -19, 2}, {25, 27}, 6},
                                  {{0, -11, 0.5f}, {36, 36}, 6},
                                  {{0, -3.5f, 0.5f}, {37, 37}, 7}},
                                 cloth.Shade(0.85f)),
                            Band(-4, 7, {37, 27}, 4, cloth).At({0, 0, -4.5f}),
                            Beam({0, 9, -19}, {12, -10, -31}, {5, 1.5f}, kRed),
                            Beam({0, 9, -19}, {-9, -3, -35}, {5, 1.5f}, kRed)}),
          .OnChest = Join({Beam({-9, 104, 13.5f}, {12, 136, 14.5f}, {3, 5}, kRed),
                           Beam({1, 120, 14}, {-12, 136, 14.5f}, {3, 5}, kRed.Shade(0.8f)),
                           sword.Turned({0, 0, 32}).At({0, 122, -18}).BothSides()}),
          .OnHips = Join({Band(91, 101, {43, 29.5f}, 6, kRed),
                          Beam({-9, 95, 15}, {-13, 70, 15}, {2, 7}, kRed)}),
          .OnUpperArm = Taper({21, 23}, {12, 17}, 11, kSteel).At({1.5f, 131, 0}),
          .OnShin = Band(25, 38, {19, 20}, 4.5f, kSteel)};
}

Outfit Viking() {
  // The second rod starts short of the first one's end and with the radius that one ends on, so
  // the bend shows no gap.
  const Mesh horn = Join({Rod({17, 14, 0}, {29, 19, 1}, 5.5f, 4.6f, 5, kCream),
                          Rod({27, 17, 1}, {32, 35, 3}, 4.6f, 0, 5, kWhite)});
  const Mesh shield = Join({Lathe({{0, 0}, {23, 0}, {23, 3}, {19, 3}}, 8, kSteel),
                            Lathe({{19, 3}, {0, 5}}, 8, kRed).Painted([](const Vertex& v) {
                              // Two opposite quarters come out cream: x and z of 10 and 10, or -10
                              // and -10, give 100, while 10 and -10 give -100 and stay red.
                              // Testing against 1 rather than 0 keeps points on the axes red
                              // despite rounding. The painting comes before the shield is turned,
                              // so x and z still span its face.
                              return v.Position.x * v.Position.z > 1 ? kCream : kRed;
                            }),
                            Lathe({{6, 4}, {0, 9}}, 6, kSilver)});
  // The beard's front runs from z = 18 at its top to 20.5 at y = -19, so the moustache is pushed 2
  // further out to stay in view. The shield is modelled facing up along y, and the turn of -90
  // degrees about x makes it face backwards before it goes behind the trunk.
  return {.Name = "Viking",
          .Skin = kFair,
          .Shirt = kBlue.Shade(0.8f),
          .Sleeve = kFair,
          .Forearm = kLeather,
          .Cuff = kSteel,
          .Glove = kFair,
          .Fingers = kFair,
          .Trousers = kBark,
          .Boots = kLeather,
          .Hat = kSilver,
          .Face = Join({Eyes(kBlue, kGinger, 14), NoseAndEars(kFair), ShortHair(kGinger),
                        Moustache(kGinger.Shade(1.15f)).At({0, 0, 2}),
                        Loft({{{0, -35, 19}, {5, 4}, 1},
                              {{0, -19, 11}, {29, 19}, 5},
                              {{0, -7.5f, 7}, {36, 22}, 5}},
                             kGinger)}),
          .Headgear = Join({Dome(26, kSilver), Band(6.5f, 11.5f, {41, 40}, 8, kGold),
                            horn.BothSides(), Block({3.5f, 11, 2}, {0, 3, 19.5f}, kGold)}),
          .OnChest = Join({Loft({{{0, 128, -1}, {50, 35}, 9},
                                 {{0, 139, -1}, {56, 37}, 10},
                                 {{0, 147, -2}, {38, 28}, 8}},
                                kConcrete),
                           shield.Turned({-90, 0, 0}).At({0, 117, -18})}),
          .OnHips =
              Join({Loft({{{0, 72, 0}, {48, 33}, 7}, {{0, 94, 0}, {41, 28}, 6}}, kBlue.Shade(0.7f)),
                    Belt(kLeather, kGold)}),
          .OnUpperArm = Band(115, 119, {17, 18}, 4.5f, kGold),
          .OnShin = Band(23, 34, {22, 23}, 6, kConcrete)};
}

Outfit Astronaut() {
  // Its front lies at z = 13 + 12 = 25, beyond the helmet's 21, so it shows without a hole in the
  // shell, and the glints at 25.2 lie just in front of it.
  const Mesh visor = Loft({{{0, -12, 12}, {24, 18}, 6},
                           {{0, -5, 13}, {36, 24}, 9},
                           {{0, 7, 13}, {36, 24}, 9},
                           {{0, 13, 12}, {26, 18}, 6}},
                          kNavy);
  // The chest panel is 5 thick about z = 16, so its front is at 18.5 and the coloured marks go at
  // 18.7. At equal depth the two surfaces would flicker.
  return {.Name = "Astronaut",
          .Skin = kNavy,
          .Shirt = kWhite,
          .Sleeve = kWhite,
          .Forearm = kWhite,
          .Cuff = kOrange,
          .Glove = kSteel,
          .Fingers = kSilver,
          .Trousers = kWhite.Shade(0.93f),
          .Boots = kOrange,
          .Hat = kWhite,
          .Headgear = Join({Loft({{{0, -18, 0}, {32, 34}, 8},
                                  {{0, -9, 0}, {43, 42}, 10},
                                  {{0, 12, 0}, {43, 42}, 10},
                                  {{0, 21, 0}, {32, 32}, 9},
                                  {{0, 24, 0}, {16, 16}, 4}},
                                 kWhite),
                            visor, Patch({8, 2.5f}, {3.5f, 4, 25.2f}, kGlass),
                            Patch({2.5f, 2.5f}, {6.2f, 0, 25.2f}, kGlass),
                            Rod({21, 1, -1}, {25, 1, -1}, 7.5f, 5.5f, 6, kOrange).BothSides(),
                            Rod({-24, 4, -2}, {-25, 29, -5}, 1, 0.7f, 4, kCharcoal)}),
          .OnChest = Join(
              {Band(139, 145, {36, 35}, 9, kOrange), Block({22, 15, 5}, {0, 122, 16}, kSteel),
               Patch({4, 4}, {-6, 125, 18.7f}, kRed), Patch({4, 4}, {0, 125, 18.7f}, kYellow),
               Patch({4, 4}, {6, 125, 18.7f}, kLime), Patch({16, 3}, {0, 118.5f, 18.7f}, kGlass),
               BevelBox({38, 42, 14}, 4, kSilver).At({0, 123, -21}),
               Block({24, 6, 2}, {0, 131, -28}, kOrange),
               Cone(6, 3.5f, 8, 6, kGunmetal).At({10, 95, -22}).BothSides()}),
          .OnHips = Belt(kSteel, kOrange),
          .OnUpperArm = Band(120, 126, {18, 19}, 4.5f, kBlue),
          .OnShin = KneePad(kSteel)};
}

// The buttons climb by 7 and come forward by 0.15 each, from z = 14.4 at y = 110 to 14.85 at y =
// 131, since the chest grows deeper upwards. The two small stars step by 6, so that they hang
// under the ribbons at x = -14 and -8.
Outfit General() {
  const Color cloth = Hex(0x35508a);
  return {
      .Name = "General",
      .Skin = kFair,
      .Shirt = cloth,
      .Sleeve = cloth,
      .Forearm = cloth,
      .Cuff = kGold,
      .Glove = kWhite,
      .Fingers = kWhite,
      .Trousers = kNavy,
      .Boots = kBlack,
      .Hat = cloth,
      .Face = Join(
          {Eyes(kBlack, kWhite, 8), NoseAndEars(kFair), Moustache(kWhite), ShortHair(kSilver)}),
      .Headgear = Join(
          {Band(7, 14, {37, 36}, 8, kRed), Star(5, {0, 16.5f, 22.5f}, kGold),
           Loft({{{0, 14, 0}, {37, 36}, 8}, {{0, 22, 1}, {48, 46}, 12}, {{0, 26, 1}, {38, 36}, 10}},
                cloth),
           Band(0, 2, {31, 18}, 6, kBlack).Turned({8, 0, 0}).At({0, 7, 19})}),
      .OnChest =
          Join({Band(140, 146, {25, 24}, 6, kRed),
                Block({2.6f, 2.6f, 3}, {0, 110, 14.4f}, kGold).Repeated(4, {0, 7, 0.15f}),
                Block({4, 5, 2}, {-14, 129, 15}, kRed), Block({4, 5, 2}, {-8, 129, 15}, kTeal),
                Star(3.4f, {-14, 123.5f, 15.4f}, kGold).Repeated(2, {6, 0, 0})}),
      .OnHips = Join({Loft({{{0, 76, 0}, {46, 31}, 6}, {{0, 94, 0}, {41, 28}, 6}}, cloth),
                      Belt(kWhite, kGold)}),
      .OnUpperArm = Taper({21, 20}, {18, 16}, 6, kGold).At({0, 136, 0})};
}

}  // namespace

// A new outfit has to be listed here to be part of the set. Each call builds all the meshes anew.
std::vector<Outfit> Outfits() {
  return {TrainingSoldier(), Pilot(),  Scout(),     Sheriff(), Firefighter(),
          Ninja(),           Viking(), Astronaut(), General()};
}

}  // namespace assetgen
