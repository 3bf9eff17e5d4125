/*
 * Draws the island in parallel projection, the terrain first with colours from the ground's
 * picture, then the near and glowing meshes. All share one depth map, so the nearest surface wins
 * whatever the order. MapPicture and Postcard differ in the projection they pass to Draw.
 */
#include "assetgen/worlds/land/pictures.h"

#include "assetgen/worlds/land/raster.h"

namespace assetgen::worlds {
namespace {

constexpr int kMapSide = 1024;
constexpr glm::ivec2 kPostcardSize(512, 288);
constexpr vec3 kPostcardAngles(32, -20, 0);

Color Lit(Color color, vec3 normal) {
  // Faces turned from the sun get 0.64, level ground about 1.01 and faces square to the sun 1.14.
  return color.Shade(0.64f + 0.5f * std::max(-glm::dot(normal, kSunlight), 0.0f));
}

Picture Draw(const Island& island, const Picture& ground, glm::ivec2 size,
             const Projection& project) {
  Picture picture(size.x, size.y, Lit(kOpenSea, {0, 1, 0}));
  DepthMap depths(size.x, size.y);
  depths.Draw(island.Land().Surface(), project, [&](int x, int y, const Vertex* v, vec3 weights) {
    const vec2 uv = v[0].Uv * weights.x + v[1].Uv * weights.y + v[2].Uv * weights.z;
    // A coordinate of exactly 1 would land one texel past the edge. The width serves both axes, so
    // the ground's picture must be square.
    const glm::ivec2 texel = glm::clamp(glm::ivec2(uv * vec2(ground.Width)), 0, ground.Width - 1);
    picture.At(x, y) = Lit(ground.Pixels[texel.y * ground.Width + texel.x], v->Normal);
  });
  for (const auto mesh : {&Prop::Near, &Prop::Glow}) {
    depths.Draw(island.Merged(mesh), project, [&](int x, int y, const Vertex* v, vec3) {
      picture.At(x, y) = Lit(v->Paint, v->Normal);
    });
  }
  return picture;
}

Picture Halved(Picture large) {
  Picture small(large.Width / 2, large.Height / 2);
  for (int y = 0; y < small.Height; ++y) {
    for (int x = 0; x < small.Width; ++x) {
      const auto row = [&](int at) {
        return Mix(large.At(2 * x, at), large.At(2 * x + 1, at), 0.5f);
      };
      small.At(x, y) = Mix(row(2 * y), row(2 * y + 1), 0.5f);
    }
  }
  return small;
}

}  // namespace

Picture MapPicture(const Island& island, const Picture& ground) {
  return Draw(island, ground, glm::ivec2(kMapSide), FromAbove(island.Land().Reach(), kMapSide));
}

Picture Postcard(const Island& island, const Picture& ground, vec3 focus, float width) {
  // Drawn at twice the size, so that averaging each four pixels smooths the edges.
  const glm::ivec2 size = kPostcardSize * 2;
  const quat toView = glm::inverse(Euler(kPostcardAngles));
  return Halved(Draw(island, ground, size, [&](vec3 point) {
    // The scale is pixels per metre: a width of 128 gives 8. The focus lands in the middle of the
    // picture.
    const vec3 seen = toView * (point - focus) * (size.x / width);
    return vec3(size.x / 2 + seen.x, size.y / 2 - seen.y, -seen.z);
  }));
}

}  // namespace assetgen::worlds
