/*
 * Draws a mesh in software: triangles are projected, filled through a depth buffer, outlined and
 * averaged down to pixels. Canvas holds the samples and depths that these steps share. Their order
 * matters, because AddRim finds the outline from the finished depths and Resolve averages whatever
 * has been drawn by then.
 */
#include "assetgen/kit/portrait.h"

#include <limits>

namespace assetgen {
namespace {

// Samples along each side of a pixel.
constexpr int kSamples = 2;
// In samples.
constexpr int kRimWidth = 3;
constexpr int kMargin = 8;

float Side(vec3 a, vec3 b, float x, float y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// A normal pointing straight up gives about 1.18, one towards the viewer about 1.06 and one
// directly away 0.68.
float Brightness(vec3 normal) {
  const vec3 sun = glm::normalize(vec3(-0.35f, 0.7f, -0.6f));
  return 0.68f + 0.62f * std::max(glm::dot(normal, sun), 0.0f) + 0.06f * normal.y;
}

class Canvas {
 public:
  explicit Canvas(glm::ivec2 size)
      : _samples(size.x, size.y), _depths(_samples.Pixels.size(), kEmpty) {}

  // The points are in samples, with their depth as z.
  void Fill(vec3 a, vec3 b, vec3 c, Color color) {
    // Twice the signed area. Dividing by it makes u, v and w sum to 1 and cancels its sign, so
    // both windings are filled.
    const float area = Side(a, b, c.x, c.y);
    const vec2 last(_samples.Width - 1, _samples.Height - 1);
    const glm::ivec2 min(glm::clamp(vec2(glm::min(a, glm::min(b, c))), vec2(0), last));
    const glm::ivec2 max(glm::clamp(vec2(glm::max(a, glm::max(b, c))), vec2(0), last));
    for (int y = min.y; y <= max.y && area != 0; ++y) {
      for (int x = min.x; x <= max.x; ++x) {
        const float u = Side(b, c, x + 0.5f, y + 0.5f) / area;
        const float v = Side(c, a, x + 0.5f, y + 0.5f) / area;
        const float w = Side(a, b, x + 0.5f, y + 0.5f) / area;
        if (u >= 0 && v >= 0 && w >= 0) {
          Put(x, y, u * a.z + v * b.z + w * c.z, color);
        }
      }
    }
  }

  void AddRim(Color color) {
    for (int y = 0; y < _samples.Height; ++y) {
      for (int x = 0; x < _samples.Width; ++x) {
        if (IsOnEdge(x, y)) {
          Surround(x, y, color);
        }
      }
    }
  }

  Picture Resolve() {
    Picture picture(_samples.Width / kSamples, _samples.Height / kSamples);
    for (int y = 0; y < picture.Height; ++y) {
      for (int x = 0; x < picture.Width; ++x) {
        picture.At(x, y) = Average(x * kSamples, y * kSamples);
      }
    }
    return picture;
  }

 private:
  static constexpr float kEmpty = std::numeric_limits<float>::infinity();
  // Farther than the mesh but nearer than empty, so the rim covers only the background.
  static constexpr float kRimDepth = std::numeric_limits<float>::max();

  // Clamping makes a border sample its own neighbour, so a shape cut off by the picture's border
  // gets no rim along the cut.
  float& Depth(int x, int y) {
    return _depths[std::clamp(y, 0, _samples.Height - 1) * _samples.Width +
                   std::clamp(x, 0, _samples.Width - 1)];
  }

  void Put(int x, int y, float depth, Color color) {
    if (x >= 0 && y >= 0 && x < _samples.Width && y < _samples.Height && depth < Depth(x, y)) {
      Depth(x, y) = depth;
      _samples.At(x, y) = color;
    }
  }

  // Rim samples count as background here, so those already drawn during the scan neither hide an
  // edge nor grow a rim of their own.
  bool IsOnEdge(int x, int y) {
    return Depth(x, y) < kRimDepth && std::max({Depth(x - 1, y), Depth(x + 1, y), Depth(x, y - 1),
                                                Depth(x, y + 1)}) >= kRimDepth;
  }

  void Surround(int x, int y, Color color) {
    for (int dy = -kRimWidth; dy <= kRimWidth; ++dy) {
      for (int dx = -kRimWidth; dx <= kRimWidth; ++dx) {
        // The limit is 12 rather than 9, which rounds the disc: (3, 1) is in, (3, 2) is out.
        if (dx * dx + dy * dy <= kRimWidth * (kRimWidth + 1)) {
          Put(x + dx, y + dy, kRimDepth, color);
        }
      }
    }
  }

  // A clear pixel is white, so that filtering leaves no dark fringe on the rim.
  Color Average(int left, int top) {
    // Colours are weighted by alpha: one opaque red sample among three clear ones gives pure red
    // at alpha 0.25.
    Color sum{0, 0, 0, 0};
    for (int i = 0; i < kSamples * kSamples; ++i) {
      const Color& c = _samples.At(left + i % kSamples, top + i / kSamples);
      sum = {sum.R + c.R * c.A, sum.G + c.G * c.A, sum.B + c.B * c.A, sum.A + c.A};
    }
    return sum.A == 0
               ? Color{1, 1, 1, 0}
               : Color{sum.R / sum.A, sum.G / sum.A, sum.B / sum.A, sum.A / (kSamples * kSamples)};
  }

  // Must be declared before _depths, whose initialiser reads its size.
  Picture _samples;
  std::vector<float> _depths;
};

}  // namespace

Picture Portrait(const Mesh& mesh, const PortraitStyle& style) {
  const vec2 size(style.Size * kSamples);
  const Bounds frame = style.Frame.value_or(mesh.Extent());
  // The tighter axis decides: at 128 by 128 there are 240 usable samples each way, so a 2 by 3
  // frame gets a scale of 80.
  const vec2 fits = (size - 2.0f * kMargin) / vec2(frame.Size());
  const float scale = std::min(fits.x, fits.y);
  const auto project = [&](const Vertex& corner) {
    return (corner.Position - frame.Center()) * vec3(scale, -scale, 1) + vec3(size / 2.0f, 0);
  };
  Canvas canvas(style.Size * kSamples);
  for (std::size_t first = 0; first < mesh.Corners.size(); first += 3) {
    const Vertex* v = &mesh.Corners[first];
    canvas.Fill(project(v[0]), project(v[1]), project(v[2]),
                v->Paint.Shade(style.Lit ? Brightness(v->Normal) : 1));
  }
  canvas.AddRim(style.Rim);
  return canvas.Resolve();
}

}  // namespace assetgen
