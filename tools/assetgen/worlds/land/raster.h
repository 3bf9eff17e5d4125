#pragma once

#include "assetgen/kit/mesh.h"

namespace assetgen::worlds {

// How much of each of a triangle's corners makes up the point.
inline vec3 Barycentric(vec2 a, vec2 b, vec2 c, vec2 point) {
  const auto cross = [](vec2 u, vec2 v) { return u.x * v.y - u.y * v.x; };
  const float area = cross(b - a, c - a);
  if (area == 0) {
    return vec3(-1);
  }
  const float ofB = cross(point - a, c - a) / area;
  const float ofC = cross(b - a, point - a) / area;
  return {1 - ofB - ofC, ofB, ofC};
}

inline bool Inside(vec3 weights) {
  constexpr float kSlack = -1e-4f;
  return weights.x >= kSlack && weights.y >= kSlack && weights.z >= kSlack;
}

// A parallel projection: world to (pixel x, pixel y, nearness to the viewer).
using Projection = std::function<vec3(vec3)>;

// For each pixel, the nearness of the nearest triangle drawn so far.
class DepthMap {
 public:
  static constexpr float kNothing = -1e6f;

  DepthMap(int width, int height)
      : _size(width, height), _nearness(static_cast<std::size_t>(width) * height, kNothing) {}

  float At(int x, int y) const {
    const bool within = x >= 0 && y >= 0 && x < _size.x && y < _size.y;
    return within ? _nearness[y * _size.x + x] : kNothing;
  }

  // Calls `shade(x, y, corners, weights)` wherever a triangle comes nearest.
  template <typename Shade>
  void Draw(const Mesh& mesh, const Projection& project, Shade shade) {
    for (std::size_t first = 0; first < mesh.Corners.size(); first += 3) {
      const Vertex* v = &mesh.Corners[first];
      Fill(project(v[0].Position), project(v[1].Position), project(v[2].Position),
           [&](int x, int y, vec3 weights) { shade(x, y, v, weights); });
    }
  }

  void Draw(const Mesh& mesh, const Projection& project) {
    Draw(mesh, project, [](int, int, const Vertex*, vec3) {});
  }

 private:
  template <typename Visit>
  void Fill(vec3 a, vec3 b, vec3 c, Visit visit) {
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _size - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const vec3 weights = Barycentric(a, b, c, vec2(x, y) + 0.5f);
        const float nearness = glm::dot(weights, vec3(a.z, b.z, c.z));
        if (Inside(weights) && nearness > _nearness[y * _size.x + x]) {
          _nearness[y * _size.x + x] = nearness;
          visit(x, y, weights);
        }
      }
    }
  }

  glm::ivec2 _size;
  std::vector<float> _nearness;
};

// Straight down on a square of half side `reach` about the origin, north up.
inline Projection FromAbove(float reach, int pixels) {
  const float scale = pixels / (2 * reach);
  return [=](vec3 p) { return vec3((reach + p.x) * scale, (reach - p.z) * scale, p.y); };
}

}  // namespace assetgen::worlds
