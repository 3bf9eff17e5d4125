/*
 * Makes the small pieces that outfits are put together from, as simple shapes in one or two
 * colours. Paired parts are modelled at positive x and mirrored with BothSides. Many sizes here
 * are fitted to the head and trunk in figure.cpp and have to change along with them.
 */
#include "assetgen/characters/wardrobe.h"

namespace assetgen {
namespace {

using namespace palette;

constexpr Color kLips = Hex(0x7a3530);

}  // namespace

Mesh Patch(vec2 size, vec3 at, Color color) {
  const vec2 h = size / 2.0f;
  return Mesh().AddQuad({-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h, 0}, {-h.x, h.y, 0}, color).At(at);
}

Mesh Block(vec3 size, vec3 at, Color color) {
  return Box(size, color).At(at);
}

Mesh Pouch(vec3 size, vec3 at, Color color) {
  // The flap is wider and deeper than the box, so that their faces don't coincide. On a pouch 12
  // high it runs from about 2.2 to 6.4 above the middle, past the box's top at 6.
  return Join({Box(size, color), Block({size.x + 1, size.y * 0.35f, size.z + 1.2f},
                                       {0, size.y * 0.36f, 0}, color.Shade(0.8f))})
      .At(at);
}

Mesh Band(float bottom, float top, vec2 size, float bevel, Color color) {
  return Loft({{{0, bottom, 0}, size, bevel}, {{0, top, 0}, size, bevel}}, color);
}

Mesh Star(float radius, vec3 at, Color color) {
  // One point of unit radius, raised by 0.25 at the star's middle. Its side corners lie 36 degrees
  // off its axis, half of a fifth of a turn, so the five copies meet edge to edge.
  const Mesh point =
      Mesh().AddQuad({0, 0, 0.25f}, {0.27f, 0.37f, 0}, {0, 1, 0}, {-0.27f, 0.37f, 0}, color);
  return point.Around(5, {0, 0, 1}).Scaled(radius).At(at);
}

Mesh Eyes(Color iris, Color brows, float frown) {
  // White, iris and glint lie 0.2 apart in front of the face, so that each covers the one before.
  // A positive frown lowers the inner ends of the brows.
  return Join({Patch({7, 6}, {7, 0, 16.2f}, kWhite), Patch({3.8f, 5.2f}, {6.2f, 0, 16.4f}, iris),
               Patch({1.3f, 1.3f}, {6.9f, 1.2f, 16.6f}, kWhite),
               Box({9, 2.2f, 2}, brows).Turned({0, 0, frown}).At({7, 4.2f, 16.3f})})
      .BothSides();
}

Mesh NoseAndEars(Color skin) {
  return Join({Taper({5.5f, 7}, {3.5f, 2}, 6.5f, skin.Shade(0.93f)).At({0, -6.5f, 16}),
               Block({3, 8, 5}, {17.5f, -2, 0}, skin.Shade(0.93f)).BothSides()});
}

Mesh Mouth() {
  return Patch({8, 1.4f}, {0.5f, -10, 16.3f}, kLips);
}

Mesh Grin() {
  return Join({Mesh().AddQuad({-3.5f, -12.4f, 16.3f}, {4, -12.4f, 16.3f}, {6.5f, -8.4f, 16.3f},
                              {-5.5f, -9, 16.3f}, kLips),
               Patch({8.5f, 1.6f}, {0.4f, -9.8f, 16.5f}, kWhite)});
}

Mesh Moustache(Color hair) {
  return Extrude({{0, -6}, {6, -6}, {10, -9}, {10.5f, -13}, {6, -10}, {0, -9}}, 3, hair)
      .At({0, 0, 17})
      .BothSides();
}

Mesh ShortHair(Color hair) {
  return Join({Loft({{{0, -11, -10}, {30, 14}, 5},
                     {{0, 0, -10}, {35.5f, 14.5f}, 5},
                     {{0, 10, -6}, {35.5f, 23}, 5}},
                    hair),
               Block({1.5f, 11, 4}, {17, 3, 6}, hair).BothSides()});
}

// `top` has to be above 16 for the rings to rise in order: 22 gives rings at 7, 13, 19 and 22.
Mesh Dome(float top, Color color) {
  return Loft({{{0, 7, 0}, {39, 38}, 8},
               {{0, top - 9, 0}, {38, 37}, 9},
               {{0, top - 3, 0}, {29, 29}, 8},
               {{0, top, 0}, {15, 15}, 4}},
              color);
}

Mesh Goggles(Color frame, Color lens) {
  return Join({Rod({7.5f, 0, -2}, {7.5f, 0, 3}, 7.2f, 6.4f, 6, frame),
               Lathe({{4.8f, 0}, {0, 1.2f}}, 6, lens).Turned({90, 0, 0}).At({7.5f, 0, 3.1f})})
      .BothSides();
}

Mesh Belt(Color leather, Color buckle) {
  return Join({Band(92, 99, {42.5f, 29}, 6, leather), Block({8, 7.5f, 2}, {0, 95.5f, 15}, buckle)});
}

Mesh Vest(Color color) {
  return Join({Loft({{{0, 103, 0}, {42, 31}, 6}, {{0, 131, 0}, {48.5f, 35}, 7}}, color),
               Profile({{-17, 130}, {-11, 144}, {11, 144}, {17, 130}}, 7, color.Shade(0.85f))
                   .At({13.5f, 0, 0})
                   .BothSides()});
}

Mesh Rucksack(Color color) {
  return Join({BevelBox({31, 33, 13}, 3.5f, color).At({0, 121, -21}),
               Block({27, 10, 3}, {0, 130, -27}, color.Shade(0.8f))});
}

Mesh KneePad(Color color) {
  // Taper grows along +y, so the quarter turn about x makes the pad stick out forwards.
  return Taper({14, 15}, {9, 10}, 4, color).Turned({90, 0, 0}).At({0, 46, 8});
}

}  // namespace assetgen
