/*
 * Models ammunition, aid kits and armor from simple solids and writes a picture of each. The
 * builders return plain meshes, and the table in the writing function pairs each mesh with the
 * name it is saved under. All of them are turned by the same angles before the portrait, so the
 * icons match. Labels and marks belong on the -z side, where the picture is taken from.
 */
#include "assetgen/kit/portrait.h"
#include "assetgen/kit/shapes.h"
#include "assetgen/props/props.h"

// The things here are only ever pictured. They face -z, and their unit does not matter.
namespace assetgen {
namespace {

using namespace palette;

constexpr int kRoundSides = 10;

// A cartridge of that radius; `neck` below 1 makes it a bottle-necked one.
Mesh Cartridge(float radius, float height, float neck, float tip, Color tipColor) {
  // The shoulder lies between 0.8 and 0.9 of the height. A radius of 1.3 with a neck of 0.62 gives
  // a mouth of about 0.81, and a neck of 1 leaves the wall straight. The height must be above 1.5,
  // or the wall would end below the groove near the base.
  const float mouth = radius * neck;
  return Join({Lathe({{radius, 0},
                      {radius, 0.5f},
                      {radius * 0.8f, 0.7f},
                      {radius, 1.2f},
                      {radius, height * 0.8f},
                      {mouth, height * 0.9f},
                      {mouth, height}},
                     kRoundSides, kGold),
               Lathe({{mouth, height},
                      {mouth * 0.9f, height + tip * 0.45f},
                      {mouth * neck * 0.55f, height + tip * 0.85f},
                      {0, height + tip}},
                     kRoundSides, tipColor)});
}

Mesh ShotShell() {
  // The cylinders share a base and sit inside each other; the wider ones are shorter, so each
  // shows above the last.
  return Join({Cylinder(2.2f, 0.5f, kRoundSides, kGold), Cylinder(2, 3, kRoundSides, kGold),
               Cylinder(1.9f, 11, kRoundSides, kRed)});
}

// Rounds side by side, standing behind the front of a carton in the calibre's colour.
Mesh Carton(const Mesh& round, int count, Color color) {
  // The gap between rounds is 12% of a round's width. Rounds 3 wide are 3.36 apart, and four of
  // them need a carton 14.44 wide.
  const float pitch = round.Extent().Size().x * 1.12f;
  const float width = pitch * count + 1;
  // The shift centres the row: four rounds begin 1.5 pitches to the left. The carton's top is at
  // 4.3 and the rounds start at 2.4, so their lower parts are hidden. The label is 0.1 deeper than
  // the carton and so shows on its face.
  return Join({round.Repeated(count, {pitch, 0, 0}).At({pitch * (1 - count) / 2, 2.4f, 0}),
               BevelBox({width, 4.6f, pitch + 1.4f}, 0.3f, color).At({0, 2, 0}),
               Box({width * 0.55f, 1.5f, pitch + 1.5f}, kWhite).At({0, 2, 0})});
}

Mesh Cross(float size, Color color) {
  return Join({Box({size, size / 3, 0.4f}, color), Box({size / 3, size, 0.4f}, color)});
}

Mesh PillBottle() {
  // The label's radius is 0.1 more than the bottle's, and the cross reaches 0.1 beyond the label,
  // so neither sinks into what it lies on.
  return Join({Lathe({{3, 0}, {3.6f, 0.6f}, {3.6f, 8}, {2.6f, 9}}, kRoundSides, kOrange),
               Cylinder(3.1f, 2.2f, kRoundSides, kWhite).At({0, 9, 0}),
               Cylinder(3.7f, 5.2f, kRoundSides, kWhite).At({0, 1.7f, 0}),
               Cross(3.8f, kLeaf).At({0, 4.3f, -3.6f})});
}

Mesh AidCase(vec3 size, Color shell, Color mark) {
  const float top = size.y / 2;
  // The box is centred on the origin, so its top is at half its height. The cross is set on the
  // front face and half its depth stands out. The handle's posts end flush with the bar, at 2.9
  // from the middle.
  return Join({BevelBox(size, 0.8f, shell), Cross(size.y * 0.62f, mark).At({0, 0, -size.z / 2}),
               Box({5.8f, 0.9f, 1.2f}, kCharcoal).At({0, top + 1.8f, 0}),
               Box({0.9f, 2, 1.2f}, kCharcoal).At({2.45f, top + 0.6f, 0}).BothSides(),
               Box({1.2f, 1, 2}, kSteel).At({size.x * 0.34f, top, 0}).BothSides()});
}

// `level` shows as chevrons, and as more plates.
Mesh ArmorVest(int level, Color cloth) {
  // Half of the front, closed along x 0 where the mirrored half joins it.
  const Outline half = {{0, 0},     {5.4f, 0},     {5.8f, 7},  {4.2f, 9},
                        {4.4f, 13}, {2.2f, 13.4f}, {1.6f, 11}, {0, 10.6f}};
  const Mesh chevron = Extrude({{0, 1}, {2.2f, 0}, {2.2f, -0.8f}, {0, 0.2f}}, 0.4f, kYellow);
  // The chevrons step down by 1.3 each, so level 3 has them at 8.4, 7.1 and 5.8. They are half
  // shapes too, and the mirror completes their points.
  Mesh side =
      Join({Extrude(half, 4, cloth), chevron.Repeated(level, {0, -1.3f, 0}).At({0, 8.4f, -2.1f}),
            Box({5.7f, 1, 4.4f}, kCharcoal).At({2.85f, 1.2f, 0})});
  // A higher level keeps what the lower ones have: level 2 adds the darker front plates, and level
  // 3 those and the silver shoulders.
  if (level > 1) {
    side.Add(BevelBox({3.4f, 3.4f, 1.6f}, 0.3f, cloth.Shade(0.75f)).At({2.6f, 2.8f, -2.5f}));
  }
  if (level > 2) {
    side.Add(BevelBox({4.4f, 2.4f, 5}, 0.7f, kSilver).Turned({0, 0, -35}).At({5.6f, 11.8f, 0}));
  }
  return side.BothSides();
}

}  // namespace

void WriteItemIcons(const Output& output) {
  // A name is the path below the icons' folder, so its first part picks the subfolder.
  const std::pair<std::string, Mesh> items[] = {
      {"Ammo/9mm", Carton(Cartridge(1.5f, 5.6f, 1, 2.8f, kBrick), 4, kOrange)},
      {"Ammo/0.45mm", Carton(Cartridge(1.9f, 6, 1, 3, kBrick), 3, kTeal)},
      {"Ammo/0.44mm", Carton(Cartridge(1.9f, 8.4f, 1, 2.4f, kSilver), 3, kPurple)},
      {"Ammo/5.56mm", Carton(Cartridge(1.3f, 9.6f, 0.62f, 3.6f, kLeaf), 4, kLeaf)},
      {"Ammo/7.62mm", Carton(Cartridge(1.7f, 10, 0.66f, 4.4f, kBrick), 3, kBlue)},
      {"Ammo/0.50BMG", Carton(Cartridge(2.2f, 13, 0.64f, 6, kRed), 2, kGunmetal)},
      {"Ammo/12mm", Carton(ShotShell(), 3, kRed.Shade(0.75f))},
      {"Ammo/40mm", Carton(Cartridge(3.4f, 6, 1, 6, kOlive), 2, kBark)},
      {"AidKit/SMALL_AID_KIT", PillBottle()},
      {"AidKit/MEDIUM_AID_KIT", AidCase({13, 9, 4}, kWhite, kLeaf)},
      {"AidKit/BIG_AID_KIT", AidCase({14, 11.5f, 7}, kLeaf, kWhite)},
      {"Armor/LIGHT_ARMOR", ArmorVest(1, kOlive)},
      {"Armor/MEDIUM_ARMOR", ArmorVest(2, kBlue)},
      {"Armor/HEAVY_ARMOR", ArmorVest(3, kPurple)}};
  for (const auto& [name, mesh] : items) {
    // The order matters: first the thing turns about its own upright axis, then its top tips
    // towards the viewer. The other way round it would lean sideways.
    output.Write("ItemsIcons/" + name, Portrait(mesh.Turned({0, 18, 0}).Turned({-12, 0, 0}), {}));
  }
}

}  // namespace assetgen
