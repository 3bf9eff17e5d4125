#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>

#include "assetgen/kit/color.h"

namespace assetgen {

// A vector picture; y runs down, and later shapes cover earlier ones.
class Svg {
 public:
  explicit Svg(glm::vec2 size) : _size(size) {}

  // `path` is SVG path data; what it encloses twice is a hole.
  Svg& Fill(std::string_view path, Color color);
  // With round ends and joins.
  Svg& Stroke(std::string_view path, float width, Color color);

  std::string Text() const;

 private:
  glm::vec2 _size;
  std::string _shapes;
};

// Path data.
std::string PolygonPath(std::span<const glm::vec2> points);
std::string CirclePath(glm::vec2 center, float radius);

}  // namespace assetgen
