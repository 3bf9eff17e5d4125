/*
 * Builds first-person hands from bevelled boxes and lathed tubes, together with the material that
 * colours them. Each part is tied through its texture coordinate to one swatch of a tiny picture,
 * so a change of colours leaves the shapes alone. HandsMaterial paints that picture, while Colored
 * reads the same coordinates back and puts the colours into the vertices instead. Both rely on the
 * swatches keeping one order.
 */
#include "assetgen/weapons/hands.h"

#include "assetgen/kit/picture.h"
#include "assetgen/kit/shapes.h"

namespace assetgen {
namespace {

// The material's picture is a row of square swatches, in this order.
enum ESwatch { kSleeve, kCuff, kGlove, kFingers, kSwatchCount };
constexpr int kSwatchPixels = 8;
constexpr Color kPlain{};

// The order here must match ESwatch, because the colours are looked up by its numbers.
std::array<Color, kSwatchCount> Swatches(const HandColors& colors) {
  return {colors.Sleeve, colors.Cuff, colors.Glove, colors.Fingers};
}

// Every corner gets the middle of its swatch, so filtering cannot bleed in a neighbour: kGlove,
// which is 2, gives (2 + 0.5) / 4 = 0.625.
Mesh In(ESwatch swatch, Mesh mesh) {
  for (Vertex& corner : mesh.Corners) {
    corner.Uv = {(static_cast<float>(swatch) + 0.5f) / static_cast<float>(kSwatchCount), 0.5f};
  }
  return mesh;
}

Mesh Pad(vec3 size, vec3 at) {
  return In(kGlove, BevelBox(size, 1.3f, kPlain).At(at));
}

// Rounded bones from joint to joint.
Mesh Finger(const std::vector<vec3>& joints, float width) {
  Mesh finger;
  for (std::size_t i = 1; i < joints.size(); ++i) {
    const vec3 span = joints[i] - joints[i - 1];
    // A bone reaches 0.4 of the width past both of its joints, so that a bent finger shows no gap.
    // A width of 2.3 adds 0.92 at either end.
    const vec3 size(width, glm::length(span) + width * 0.8f, width);
    finger.Add(
        BevelBox(size, width * 0.25f, kPlain).Rotated(UpTo(span)).At(joints[i] - span / 2.0f));
  }
  return In(kFingers, finger);
}

// Modelled upright with the wrist at height 0, then turned, and only then moved, so that it pivots
// on the wrist. Glove, cuff and sleeve overlap in height, which hides their seams.
Mesh Forearm(vec3 wrist, vec3 elbow) {
  return Join({In(kGlove, Lathe({{3.2f, -2}, {3.4f, 4}}, 8, kPlain)),
               In(kCuff, Lathe({{0, 3}, {4.2f, 3}, {4.7f, 3.8f}, {4.9f, 7}, {4, 7.6f}}, 8, kPlain)),
               In(kSleeve,
                  Lathe({{4.2f, 7}, {5.4f, 14}, {5.2f, 19}, {6.2f, 28}, {6.6f, 62}, {0, 62}}, 8,
                        kPlain))})
      .Rotated(UpTo(elbow))
      .At(wrist);
}

}  // namespace

Material HandsMaterial(const HandColors& colors) {
  const auto swatches = Swatches(colors);
  Picture picture(kSwatchPixels * kSwatchCount, kSwatchPixels);
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
    // In a row of 32 pixels, pixel 20 falls in swatch 20 / 8 = 2, the glove.
    picture.Pixels[i] = swatches[i % picture.Width / kSwatchPixels];
  }
  return {.Name = "Hands", .Texture = EncodePng(picture)};
}

Mesh GrippingHand(vec3 elbow) {
  const Mesh curled = Finger({{3, 0, 1}, {1.8f, 0, 3.8f}, {-2, 0, 3.6f}, {-3, 0, 1.2f}}, 2.3f);
  return Join({Pad({4, 9.6f, 8}, {2.9f, -0.6f, -1.4f}), Pad({6.4f, 8, 4.4f}, {0.8f, -1, -4.2f}),
               curled.Repeated(3, {0, -2.3f, -0.5f}).At({0, 0.4f, 0}),
               Finger({{3.1f, 3, 1}, {2.6f, 3, 5.6f}, {0, 2.6f, 6.4f}}, 2.2f),
               Finger({{-1, 1.6f, -4.4f}, {-3.2f, 3, -1.6f}, {-3.1f, 3.2f, 2}}, 2.6f),
               Forearm({1.6f, -1.6f, -5.6f}, elbow)});
}

Mesh CuppingHand(vec3 elbow) {
  const Mesh curled = Finger({{1.5f, -0.6f, 0}, {4.2f, 1.4f, 0.3f}, {4, 5.6f, 0.6f}}, 2.2f);
  return Join({Pad({8, 3.8f, 9.6f}, {-0.6f, -0.8f, 0}), Pad({3.6f, 5.4f, 6}, {-3.6f, 0.6f, -2}),
               curled.Repeated(4, {0, 0, 2.3f}).At({0, 0, -3}),
               Finger({{-4, 1.6f, -2}, {-4.1f, 4.2f, 1}, {-3.6f, 5, 4.8f}}, 2.6f),
               Forearm({-2.2f, -1.4f, -4}, elbow)});
}

Mesh Fist(vec3 elbow) {
  const Mesh curled =
      Finger({{0, 2.2f, 2.6f}, {0, 1.8f, 5.2f}, {0, -3, 5}, {0, -3.8f, 1.4f}}, 2.5f);
  // Four fingers 2.6 apart span 7.8, so the shift by -3.9 centres them on the fist.
  return Join({Pad({10.4f, 7, 9}, {0, 0.3f, -0.8f}),
               curled.Repeated(4, {2.6f, 0, -0.2f}).At({-3.9f, 0, 0}),
               Finger({{-4.4f, -1, -2.4f}, {-6, -3, 1}, {-3, -5.4f, 3.4f}}, 2.8f),
               Forearm({0, -0.2f, -4.6f}, elbow)});
}

Mesh Colored(const Mesh& hands, const HandColors& colors) {
  const auto swatches = Swatches(colors);
  return hands.Painted([&](const Vertex& middle) {
    // Undoes the coordinate set by In: 0.625 * 4 = 2.5, which truncates to 2.
    return swatches[static_cast<std::size_t>(middle.Uv.x * swatches.size())];
  });
}

}  // namespace assetgen
