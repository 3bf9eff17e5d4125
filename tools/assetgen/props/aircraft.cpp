/*
 * Builds the airplane and the parachute as trees of named nodes, each with one clip that poses
 * some of those nodes by name. Parts that keep still are joined into one mesh, while a part that
 * turns by itself, such as a propeller, gets its own node. An engine draws on the hull's node, so
 * the hull is added first. The parachute's cloth and its lines take their places from the same
 * curve function, so a change to the canopy's shape moves the line ends with it.
 */
#include "assetgen/kit/motion.h"
#include "assetgen/kit/shapes.h"
#include "assetgen/props/props.h"

namespace assetgen {
namespace {

using namespace palette;

constexpr Color kHull = Hex(0xdfe5ea);

// A loft along z; each section's centre is (0, z, -y).
Mesh Lengthwise(const std::vector<Section>& sections, Color color) {
  return Loft(sections, color).Turned({90, 0, 0});
}

Mesh Fuselage() {
  // The equal sections at z -4 and -2.8 do not change the shape; they are the edges of the orange
  // band that is painted below. The tail's centre is raised by 1.25 and the nose's lowered by
  // 0.65.
  const Mesh hull = Lengthwise({{{0, -11.5f, -1.25f}, {0.9f, 0.7f}, 0.25f},
                                {{0, -4, 0}, {3.4f, 3.4f}, 0.9f},
                                {{0, -2.8f, 0}, {3.4f, 3.4f}, 0.9f},
                                {{0, 6, 0}, {3.4f, 3.4f}, 0.9f},
                                {{0, 7.4f, 0.1f}, {3.1f, 3.1f}, 0.9f},
                                {{0, 8.5f, 0.55f}, {2.5f, 2}, 0.7f},
                                {{0, 9.8f, 0.65f}, {1.1f, 0.9f}, 0.3f}},
                               kHull)
                        .Painted([](const Vertex& v) {
                          const float z = v.Position.z;
                          // The limits in z repeat those of the loft's sections, so a section that
                          // moves needs its limit moved too.
                          if (z > 7.4f && z < 8.5f && v.Normal.y > 0.2f) {
                            return kNavy;
                          }
                          // Orange is tested before the belly's steel, so the nose and the tail
                          // band are orange all the way round.
                          return z > 8.5f || (z > -4 && z < -2.8f) ? kOrange
                                 : v.Normal.y < -0.5f              ? kSteel
                                                                   : kHull;
                        });
  // The hull is 3.4 wide, so its side is at x 1.7 and the porthole stands out by 0.04. Five of
  // them run from z -1.6 to 4.8.
  const Mesh porthole = Rod({1.6f, 0.3f, -1.6f}, {1.74f, 0.3f, -1.6f}, 0.3f, 0.3f, 6, kNavy);
  return Join({hull, porthole.Repeated(5, {0, 0, 1.6f}).BothSides(),
               BevelBox({4.4f, 1.2f, 5}, 0.45f, kSteel).At({0, -1.2f, 1}),
               Beam({0, -1.5f, -4.1f}, {0, 0.1f, -8.4f}, {1.5f, 0.2f}, kBlack),
               Beam({0, -1.65f, -3.9f}, {0, -2.2f, -7.6f}, {2, 0.18f}, kGunmetal)});
}

// Lies flat; the outline is (x, z).
Mesh Wing(const Outline& outline, float thickness, Color color) {
  // The turn takes the outline's y to z and the thickness to y, so the wing's middle is at height
  // 0 until it is moved.
  return Extrude(outline, thickness, color, thickness * 0.35f).Turned({90, 0, 0});
}

Mesh Wings() {
  // Just the half with x above 0 is described, and BothSides mirrors it. The fin stands in the
  // middle and is added after that, or it would be doubled. The orange tip is 0.02 thicker than
  // the wing it overlaps, so its colour covers the wing's. The navy ring lies at 1.85, which is
  // the wing's height of 1.6 plus half its thickness.
  return Join(
             {Wing({{0, 3.8f}, {11, 3}, {11, 0.8f}, {0, -0.2f}}, 0.5f, kHull).At({0, 1.6f, 0}),
              Wing({{10.7f, 3}, {13, 2.5f}, {13, 1.2f}, {10.7f, 0.8f}}, 0.52f, kOrange)
                  .At({0, 1.6f, 0}),
              Wing({{2, 0.5f}, {10, 1.2f}, {10, 0.5f}, {2, -0.35f}}, 0.3f, kSteel).At({0, 1.6f, 0}),
              Lathe({{0.5f, 0}, {0.85f, 0}, {0.85f, 0.03f}, {0.5f, 0.03f}, {0.5f, 0}}, 12, kNavy)
                  .At({9.3f, 1.85f, 2}),
              Wing({{0, -8.6f}, {4.8f, -10.2f}, {4.8f, -11.5f}, {0, -11.3f}}, 0.3f, kHull)
                  .At({0, 1.45f, 0})})
      .BothSides()
      .Add(Profile({{-6.4f, 1.4f}, {-9.6f, 5.8f}, {-11.3f, 5.8f}, {-11.3f, 1.4f}}, 0.45f, kOrange,
                   0.15f));
}

void AddEngine(Node& root, const std::string& propeller, float x) {
  const Mesh nacelle =
      Lathe({{0, -3.6f}, {0.7f, -1.8f}, {0.75f, -0.4f}, {0.5f, 0}, {0, 0}}, 8, kGunmetal);
  const Mesh blade = Join({BoxBetween({-0.13f, 0, 0}, {0.13f, 1.2f, 0.06f}, kCharcoal),
                           BoxBetween({-0.13f, 1.2f, 0}, {0.13f, 1.45f, 0.06f}, kYellow)});
  const vec3 at(x, 1.25f, 4.7f);
  // The nacelle does not move, so it belongs to the hull; Find needs that node to be there
  // already. Its profile ends at 0 and starts at -3.6, so it reaches back from the propeller.
  root.Find("Hull").Draw(nacelle.Turned({90, 0, 0}).At(at));
  // The node's origin is the hub, so a turn about z spins the blades in place.
  root.Add(propeller, at)
      .Draw(
          Join({blade.Around(3, {0, 0, 1}), Cone(0.35f, 0, 0.7f, 6, kOrange).Turned({90, 0, 0})}));
}

// A point of the canopy: `across` runs from -1 to 1 over its span.
vec3 OnCanopy(float across, float z, float lift) {
  // The edges are at 0.95 radians, about 54 degrees to each side of the top.
  const float angle = across * 0.95f;
  // An arc of radius 3 whose centre is at height 0.5, bent down towards the front and back. With
  // no lift the top is at height 3.5 for z 0 and 3.34 for z 1 or -1. Lift lengthens the radius, so
  // thickness stays square to the arc.
  return {std::sin(angle) * (3 + lift), std::cos(angle) * (3 + lift) + 0.5f - z * z * 0.16f, z};
}

Mesh Cloth() {
  constexpr int kCells = 9;
  Mesh cloth;
  for (int cell = 0; cell < kCells; ++cell) {
    // Still flat here: x is the place across the canopy, y the lift and z the depth. The number of
    // cells is odd, so both outer cells get the lighter shade.
    const Mesh flat = Profile({{-1.1f, 0},
                               {-0.3f, -0.04f},
                               {0.5f, -0.04f},
                               {1.05f, 0},
                               {1, 0.2f},
                               {0.5f, 0.32f},
                               {-0.3f, 0.24f}},
                              2.0f / kCells, Color{}.Shade(cell % 2 == 0 ? 1 : 0.7f));
    // Cell 0 is centred at -8/9 and cell 8 at 8/9. Each is 2/9 wide, so together they fill -1 to
    // 1, the range that OnCanopy expects.
    cloth.Add(flat.At({(2.0f * cell + 1) / kCells - 1, 0, 0}));
  }
  return cloth.Warped([](vec3 p) { return OnCanopy(p.x, p.z, p.y); });
}

Mesh Lines() {
  const vec3 fist(0.36f, 0.52f, 0);
  Mesh lines = Beam({0.2f, 0.1f, -0.12f}, fist, {0.03f, 0.03f}, kCharcoal);
  for (const float across : {0.3f, 0.65f, 0.98f}) {
    for (const float z : {-0.8f, 0.8f}) {
      // With a lift of 0 the ends lie just inside the cloth, whose underside dips slightly below 0
      // there. Three places across and two in depth make six lines, and the mirror makes twelve.
      lines.Add(Rod(fist, OnCanopy(across, z, 0), 0.012f, 0.012f, 3, kWhite));
    }
  }
  return lines.BothSides();
}

}  // namespace

Model Airplane() {
  Model model{{"Airplane"}};
  model.Root.Add("Hull").Draw(Join({Fuselage(), Wings()}));
  model.Root.Add("CameraPosition", {0, 0, 0});
  model.Root.Add("JumpPosition", {0, -5, -8});
  const std::pair<std::string, float> engines[] = {
      {"Propeller1", -7.2f}, {"Propeller2", -3.9f}, {"Propeller3", 3.9f}, {"Propeller4", 7.2f}};
  std::vector<std::string> propellers;
  for (const auto& [name, x] : engines) {
    AddEngine(model.Root, name, x);
    propellers.push_back(name);
  }
  model.Clips = {Animate("Fly", 0.25f, model.Root, propellers, [&](float phase) {
    Pose pose;
    for (const auto& [name, x] : engines) {
      // A whole turn brings the blades back to where they began, so the clip can loop. The share
      // of x gives the four propellers different angles.
      pose[name].Turn = Euler({0, 0, 360 * phase + 20 * x});
    }
    return pose;
  })};
  return model;
}

Model Parachute() {
  Model model{{"Parachute"}};
  model.Root.Add("Pack").Draw(
      Join({BevelBox({0.4f, 0.46f, 0.2f}, 0.05f, kCharcoal), Box({0.42f, 0.07f, 0.21f}, kOrange)})
          .At({0, -0.08f, -0.24f}));
  // The cloth is a child of the canopy, so the one scale in the clip opens the cloth and the lines
  // together.
  model.Root.Add("Canopy").Draw(Lines()).Add("Cloth").Draw(Cloth(), {.Name = "Cloth"});
  const std::string nodes[] = {"Canopy"};
  model.Clips = {Animate("Open", 0.6f, model.Root, nodes, [](float time) {
    // The height peaks at 0.35 of the clip and the spread at 0.7, so the canopy first streams
    // upwards and then fills. Both overshoot to 1.1 and end at 1, the modelled size.
    const float spread = Ease(time, {{0.1f, 0.08f}, {0.7f, 1.1f}, {1, 1}});
    const float height = Ease(time, {{0, 0.2f}, {0.35f, 1.1f}, {1, 1}});
    return Pose{{"Canopy", {.Scale = {spread, height, spread}}}};
  })};
  return model;
}

}  // namespace assetgen
