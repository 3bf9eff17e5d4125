/*
 * Paints a square picture of the terrain from above. The painter's constructor colours the ground
 * by height, Paint lays strokes over it, Shade darkens what scenery covers, and Finish hands the
 * picture over. PaintGround keeps that order, so shadows also fall on the strokes. The height map
 * drawn at the start serves both the coast colours and the shadows.
 */
#include "assetgen/worlds/land/ground_picture.h"

#include <algorithm>

#include "assetgen/worlds/land/chance.h"
#include "assetgen/worlds/land/raster.h"

namespace assetgen::worlds {
namespace {

constexpr Color kShadowTint = {0.66f, 0.7f, 0.84f};
constexpr float kContactDarkness = 0.26f;
constexpr float kContactReach = 0.7f;

struct Band {
  float Height;
  Color Paint;
};

// From the open sea, through two lines of surf, to the top of the beach.
constexpr Band kCoast[] = {
    {Terrain::kDeep, kOpenSea}, {-0.85f, Hex(0x35b9d6)}, {-0.36f, Hex(0x62d8d4)},
    {-0.33f, Hex(0xbdf2ea)},    {-0.29f, Hex(0x6fdcd4)}, {-0.1f, Hex(0x9de8d6)},
    {-0.07f, Hex(0xffffff)},    {-0.01f, Hex(0xffffff)}, {0.02f, Hex(0xd6bf8a)},
    {0.2f, Hex(0xf0dca2)},      {1.0f, Hex(0xecd596)},
};

// The bands must ascend in height for the search to work. A height of 0.11 lies halfway between
// 0.02 and 0.2 and mixes their paints equally. Above the last band, at 1.0, the sand gives way to
// the inland colour within 1/12: at 1.04 the share is 0.48.
Color CoastColor(float height, Color inland) {
  const auto above = std::ranges::upper_bound(kCoast, height, {}, &Band::Height);
  if (above == std::begin(kCoast)) {
    return kOpenSea;
  }
  const Band& below = *(above - 1);
  if (above == std::end(kCoast)) {
    return Mix(below.Paint, inland, std::min((height - below.Height) * 12, 1.0f));
  }
  return Mix(below.Paint, above->Paint, (height - below.Height) / (above->Height - below.Height));
}

// A share from 0 to 1 for each pixel of a square.
struct Mask {
  explicit Mask(int side) : Side(side), Shares(static_cast<std::size_t>(side) * side) {}

  void Blur(int radius) {
    BlurLines(radius, 1, Side);
    BlurLines(radius, Side, 1);
  }

  // `along` is the step between neighbours in a line and `across` the step between lines, so one
  // routine blurs rows and columns. The running sums are taken before the line is overwritten:
  // with radius 1, pixel 5 becomes (sums[7] - sums[4]) / 3, the mean of pixels 4 to 6. Pixels
  // closer to the edge than the radius keep their value.
  void BlurLines(int radius, int along, int across) {
    std::vector<float> sums(Side + 1);
    for (int line = 0; line < Side; ++line) {
      float* shares = &Shares[line * across];
      for (int i = 0; i < Side; ++i) {
        sums[i + 1] = sums[i] + shares[i * along];
      }
      for (int i = radius; i < Side - radius; ++i) {
        shares[i * along] = (sums[i + radius + 1] - sums[i - radius]) / (2 * radius + 1);
      }
    }
  }

  int Side;
  std::vector<float> Shares;
};

class GroundPainter {
 public:
  GroundPainter(const Terrain& terrain, int pixels)
      : _picture(pixels, pixels, kOpenSea),
        _heights(pixels, pixels),
        _fromAbove(FromAbove(terrain.Reach(), pixels)),
        _reach(terrain.Reach()),
        _pixelSize(2 * _reach / pixels) {
    _heights.Draw(terrain.Facets(), _fromAbove, [&](int x, int y, const Vertex* v, vec3) {
      // The height map already holds this pixel's height when the colour is chosen. Pixels that no
      // facet reaches stay open sea.
      _picture.At(x, y) = CoastColor(_heights.At(x, y), v->Paint);
    });
  }

  void Paint(const Stroke& stroke) {
    // The extra 1 matches the distance at which Dab gives up and leaves room for frayed edges.
    const float margin = stroke.Width / 2 + 1;
    // Rows run from north to south, so the largest z gives the first row.
    const glm::ivec2 northWest = PixelOf({std::min(stroke.From.x, stroke.To.x) - margin,
                                          std::max(stroke.From.y, stroke.To.y) + margin});
    const glm::ivec2 southEast = PixelOf({std::max(stroke.From.x, stroke.To.x) + margin,
                                          std::min(stroke.From.y, stroke.To.y) - margin});
    for (int y = northWest.y; y <= southEast.y; ++y) {
      for (int x = northWest.x; x <= southEast.x; ++x) {
        Dab(stroke, PlaceOf(x, y), _picture.At(x, y));
      }
    }
  }

  void Shade(const Mesh& scenery) {
    Mask shadow = Covered(scenery, vec2(kSunlight.x, kSunlight.z) / kSunlight.y);
    Mask contact = Covered(scenery, vec2(0));
    shadow.Blur(1);
    // The reach is cut down to whole pixels: at 0.25 per pixel, 0.7 gives a radius of 2.
    contact.Blur(static_cast<int>(kContactReach / _pixelSize));
    for (std::size_t i = 0; i < _picture.Pixels.size(); ++i) {
      Color& pixel = _picture.Pixels[i];
      const Color shaded{pixel.R * kShadowTint.R, pixel.G * kShadowTint.G, pixel.B * kShadowTint.B};
      pixel = Mix(pixel, shaded, shadow.Shares[i]).Shade(1 - kContactDarkness * contact.Shares[i]);
    }
  }

  Picture Finish() { return std::move(_picture); }

 private:
  vec2 PlaceOf(int x, int y) const {
    return {(x + 0.5f) * _pixelSize - _reach, _reach - (y + 0.5f) * _pixelSize};
  }

  glm::ivec2 PixelOf(vec2 place) const {
    return glm::clamp(glm::ivec2(_fromAbove(Raised(place, 0))), 0, _picture.Width - 1);
  }

  void Dab(const Stroke& stroke, vec2 place, Color& pixel) const {
    const float distance = stroke.DistanceTo(place);
    if (distance > 1) {
      return;
    }
    const float fray = stroke.Worn ? 0.3f * Noise(place, 1.3f) : 0;
    // Full cover starts half a pixel inside the edge and ends half a pixel outside, which smooths
    // the outline.
    const float cover = glm::clamp(0.5f - (distance + fray) / _pixelSize, 0.0f, 1.0f);
    // Rounding leaves just -1, 0 or 1, so stains are patches of flat tone rather than gradients.
    const float stain = std::round(Noise(place, 2.7f) * 1.4f) * (stroke.Worn ? 0.025f : 0.012f);
    pixel = Mix(pixel, stroke.Paint.Shade(1 + stain).Alpha(1), cover * stroke.Paint.A);
  }

  // The ground that scenery hides from a light; `lean` is how far its rays shift per metre of
  // height.
  Mask Covered(const Mesh& scenery, vec2 lean) const {
    const int side = _picture.Width;
    DepthMap tops(side, side);
    // Scenery is slid along the light's rays down to height 0, so whatever shares a ray lands on
    // one pixel. A lean of 0 looks straight down.
    tops.Draw(scenery, [&](vec3 p) { return _fromAbove(p - Raised(lean * p.y, 0)); });
    const vec2 shift = vec2(-lean.x, lean.y) / _pixelSize;
    Mask mask(side);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const float ground = std::max(_heights.At(x, y), 0.0f);
        // The ground is slid in the same way to find its ray. Rows run against z, hence the
        // differing signs in `shift`. Only scenery more than 0.2 above the ground hides it.
        const glm::ivec2 pixel = vec2(x, y) + 0.5f + shift * ground;
        mask.Shares[y * side + x] = tops.At(pixel.x, pixel.y) > ground + 0.2f ? 1 : 0;
      }
    }
    return mask;
  }

  Picture _picture;
  DepthMap _heights;
  Projection _fromAbove;
  // _pixelSize is computed from _reach, so it must stay declared after it.
  float _reach;
  float _pixelSize;
};

}  // namespace

// Negative inside the stroke, 0 on its edge. Worn strokes have round ends and others square ones:
// for a width of 2 from (0, 0) to (10, 0), the point (11, 0) is on the edge of a worn stroke but 1
// outside a square one. A stroke without length becomes a disc, and the fixed direction avoids
// dividing by 0.
float Stroke::DistanceTo(vec2 place) const {
  const float length = glm::distance(From, To);
  const vec2 along = length > 0 ? (To - From) / length : vec2(1, 0);
  const vec2 offset = place - (From + To) * 0.5f;
  const float beyond = std::abs(glm::dot(offset, along)) - length / 2;
  const float aside = std::abs(offset.x * along.y - offset.y * along.x);
  if (Worn || length == 0) {
    return glm::length(vec2(std::max(beyond, 0.0f), aside)) - Width / 2;
  }
  return std::max(beyond, aside - Width / 2);
}

Picture PaintGround(const Terrain& terrain, std::vector<Stroke> strokes, const Mesh& scenery,
                    int pixels) {
  GroundPainter painter(terrain, pixels);
  // Strokes of the same layer keep the order they were given in, so later ones cover earlier ones.
  std::ranges::stable_sort(strokes, {}, &Stroke::Layer);
  for (const Stroke& stroke : strokes) {
    painter.Paint(stroke);
  }
  painter.Shade(scenery);
  return painter.Finish();
}

}  // namespace assetgen::worlds
