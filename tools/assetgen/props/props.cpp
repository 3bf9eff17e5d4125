/*
 * Makes the backpacks, the barrel and the wall of the death area, and writes them with the other
 * props. Small props have a detailed and a plain mesh side by side, with distances in their extras
 * for whoever draws them. Glows and walls get their fade from colours on the corners of a mesh,
 * not from a texture. The entry point at the end also starts the writing of effects and item
 * icons.
 */
#include "assetgen/props/props.h"

#include "assetgen/generators.h"
#include "assetgen/kit/motion.h"
#include "assetgen/kit/shapes.h"

namespace assetgen {
namespace {

using namespace palette;

constexpr double kSmallPropDistance = 130;

// A lathe whose colour is blended between those given for the points of its profile.
Mesh Gradient(const Outline& profile, const std::vector<Color>& colors, int sides) {
  // White is just a filler, since each corner is painted below.
  Mesh mesh = Lathe(profile, sides, kWhite);
  for (Vertex& corner : mesh.Corners) {
    // A corner is matched to its profile point by its exact height. The heights in a profile must
    // therefore differ, and the mesh must not be moved or turned before this. There must be a
    // colour for each point: a corner at the second point's height takes the second colour.
    const auto level = std::ranges::find(profile, corner.Position.y, [](vec2 p) { return p.y; });
    corner.Paint = colors[level - profile.begin()];
  }
  return mesh;
}

void AddWithFarVersion(Node& parent, const std::string& name, const Mesh& near, const Mesh& far) {
  // Both versions hang from the same parent, so they move together when it is animated.
  parent.Add(name).Draw(near).Extras["drawDistance"] = kSmallPropDistance;
  parent.Add(name + "_LOD1").Draw(far).Extras["lodDistance"] = 28.0;
}

Mesh BackpackMesh(Color cloth) {
  const Color dark = cloth.Shade(0.78f);
  // The parts overlap on purpose: the roll's underside is at 0.575, below the lid's top at 0.6, so
  // no gap shows. The pocket and buckles are on the +z side, the shoulder straps on the -z side.
  return Join(
      {Loft({{{0, 0, 0}, {0.42f, 0.24f}, 0.05f},
             {{0, 0.07f, 0}, {0.5f, 0.32f}, 0.07f},
             {{0, 0.5f, 0}, {0.46f, 0.29f}, 0.07f}},
            cloth),
       BevelBox({0.5f, 0.2f, 0.35f}, 0.05f, dark).At({0, 0.5f, 0.01f}),
       BevelBox({0.32f, 0.22f, 0.12f}, 0.03f, dark).At({0, 0.18f, 0.18f}),
       Box({0.1f, 0.22f, 0.17f}, dark).At({0.28f, 0.19f, 0}).BothSides(),
       Box({0.05f, 0.25f, 0.03f}, kLeather).At({0.12f, 0.44f, 0.18f}).BothSides(),
       Box({0.075f, 0.05f, 0.04f}, kWhite).At({0.12f, 0.38f, 0.185f}).BothSides(),
       Beam({0.12f, 0.52f, -0.18f}, {0.15f, 0.06f, -0.19f}, {0.05f, 0.07f}, kLeather).BothSides(),
       Rod({-0.28f, 0.66f, 0}, {0.28f, 0.66f, 0}, 0.085f, 0.085f, 6, kPine)});
}

Model Backpack(const char* name, Color cloth, Color light) {
  Model model{{name}};
  // The bag hangs from Float, which the clip moves, while the glow is added to the root and stays
  // on the ground.
  AddWithFarVersion(model.Root.Add("Float", {0, 0.14f, 0}), "Bag", BackpackMesh(cloth),
                    Taper({0.54f, 0.36f}, {0.46f, 0.3f}, 0.7f, cloth));
  // Clear at the inner edge, brightest just outside it and clear again at the top. The first two
  // heights differ by just 0.01, but they have to differ for Gradient to tell the points apart.
  const Mesh ring = Gradient({{0.42f, 0.05f}, {0.56f, 0.06f}, {0.6f, 0.5f}},
                             {light.Alpha(0), light.Alpha(0.75f), light.Alpha(0)}, 12);
  model.Root.Add("Glow")
      .Draw(ring, {.Name = "Glow", .Unlit = true, .Translucent = true, .DoubleSided = true})
      .Extras = {{"drawDistance", 45.0}, {"castShadow", false}};
  const std::string nodes[] = {"Float"};
  model.Clips = {Animate("Idle", 5, model.Root, nodes, [](float phase) {
    // Two bobs and one full turn in a clip; both are whole numbers, so the loop has no jump.
    return Pose{{"Float", {{0, 0.05f * Wave(2 * phase), 0}, Euler({0, 360 * phase, 0})}}};
  })};
  return model;
}

Model Barrel() {
  // From the bottom rim up over two ribs to the top rim, then in to a lid that lies 0.04 below it.
  const Mesh drum = Lathe({{0.42f, 0},
                           {0.39f, 0.07f},
                           {0.39f, 0.33f},
                           {0.42f, 0.37f},
                           {0.39f, 0.41f},
                           {0.39f, 0.79f},
                           {0.42f, 0.83f},
                           {0.39f, 0.87f},
                           {0.39f, 1.13f},
                           {0.42f, 1.2f},
                           {0.37f, 1.2f},
                           {0.36f, 1.16f},
                           {0, 1.16f}},
                          10, kRed)
                        .Painted([](const Vertex& v) {
                          // Measured from half the height of 1.2. The yellow band is y 0.41 to
                          // 0.79, between the ribs, and the brick ends lie below 0.07 and above
                          // 1.13. These are heights of profile points, so the two have to change
                          // together.
                          const float fromMiddle = std::abs(v.Position.y - 0.6f);
                          return fromMiddle < 0.19f ? kYellow : fromMiddle > 0.53f ? kBrick : kRed;
                        });
  const Mesh flame = Extrude({{0, -0.14f},
                              {0.08f, -0.1f},
                              {0.1f, -0.02f},
                              {0.06f, 0.07f},
                              {0.04f, 0.02f},
                              {-0.01f, 0.16f},
                              {-0.1f, -0.01f},
                              {-0.08f, -0.1f}},
                             0.012f, kRed);
  Model model{{"Barrel"}};
  // The flame is set at 0.372 because the flats of a ten-sided drum are nearer to the axis than
  // its corners: 0.39 times cos 18° is 0.371. With another number of sides it would sink in or
  // float.
  AddWithFarVersion(model.Root, "Drum",
                    Join({drum, flame.At({0, 0.6f, 0.372f}).Around(2),
                          Cylinder(0.06f, 0.04f, 5, kCharcoal).At({0.2f, 1.16f, 0})}),
                    Lathe({{0.42f, 0}, {0.42f, 1.2f}, {0, 1.2f}}, 6, kRed));
  return model;
}

Model DeathArea() {
  // Even, so that the shades still alternate where the last panel meets the first.
  constexpr int kPanels = 96;
  const Color storm = Hex(0x9440ff);
  Mesh wall =
      Gradient({{0.5f, -20}, {0.5f, 14}, {0.5f, 50}, {0.5f, 140}},
               {kPink.Alpha(0.6f), storm.Alpha(0.4f), storm.Alpha(0.26f), storm.Alpha(0)}, kPanels);
  // Each panel is two triangles; every other one is fainter, so that the wall's distance shows.
  for (std::size_t corner = 0; corner < wall.Corners.size(); ++corner) {
    // Six corners make a panel: corners 0 to 5 keep their alpha and 6 to 11 get 0.8 of it. This
    // has to follow Gradient, which sets the whole colour.
    wall.Corners[corner].Paint.A *= corner / 6 % 2 == 0 ? 1 : 0.8f;
  }
  Model model{{"DeathArea"}};
  // The wall is 1 across, so a scale in x and z equals its diameter, while its heights are already
  // full size. It is double sided because it is seen from within as well as from outside.
  model.Root.Add("Wall")
      .Draw(wall, {.Name = "Storm",
                   .Unlit = true,
                   .Translucent = true,
                   .DoubleSided = true,
                   .Fogged = false})
      .Extras["castShadow"] = false;
  return model;
}

}  // namespace

void GenerateProps(const Output& output) {
  for (const Model& model : {Airplane(), Parachute(), Barrel(), DeathArea(),
                             Backpack("BackpackDropItemGold", kGold, kYellow),
                             Backpack("BackpackDropItemSilver", kSilver, kGlass)}) {
    // The root's name becomes the file's name, so it has to be unique among the props.
    output.Write("Models/Props/" + model.Root.Name, model);
  }
  WriteEffects(output);
  WriteItemIcons(output);
}

}  // namespace assetgen
