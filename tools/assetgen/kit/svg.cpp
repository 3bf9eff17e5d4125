/*
 * Collects shapes as SVG elements in one string, in call order, and wraps them in a document when
 * Text is called. The path helpers produce the data that Fill and Stroke take.
 */
#include "assetgen/kit/svg.h"

#include <fmt/format.h>

namespace assetgen {
namespace {

std::string Paint(std::string_view attribute, Color color) {
  const glm::ivec3 rgb(glm::vec3(color.R, color.G, color.B) * 255.0f + 0.5f);
  std::string text = fmt::format(R"({}="#{:02x}{:02x}{:02x}")", attribute, rgb.r, rgb.g, rgb.b);
  return color.A < 1 ? fmt::format(R"({} {}-opacity="{:.2f}")", text, attribute, color.A) : text;
}

}  // namespace

Svg& Svg::Fill(std::string_view path, Color color) {
  _shapes += fmt::format("<path d=\"{}\" {} fill-rule=\"evenodd\"/>\n", path, Paint("fill", color));
  return *this;
}

Svg& Svg::Stroke(std::string_view path, float width, Color color) {
  _shapes += fmt::format(
      "<path d=\"{}\" fill=\"none\" {} stroke-width=\"{}\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\"/>\n",
      path, Paint("stroke", color), width);
  return *this;
}

std::string Svg::Text() const {
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
      "viewBox=\"0 0 {0} {1}\">\n{2}</svg>\n",
      _size.x, _size.y, _shapes);
}

std::string PolygonPath(std::span<const glm::vec2> points) {
  std::string path;
  for (const glm::vec2& point : points) {
    // The first point moves the pen and the later ones draw lines to it.
    path += fmt::format("{}{:.2f} {:.2f}", path.empty() ? 'M' : 'L', point.x, point.y);
  }
  return path + 'Z';
}

// Two half circles, since SVG draws nothing for an arc that ends where it starts.
std::string CirclePath(glm::vec2 center, float radius) {
  return fmt::format("M{0} {2}A{3} {3} 0 0 0 {1} {2}A{3} {3} 0 0 0 {0} {2}Z", center.x - radius,
                     center.x + radius, center.y, radius);
}

}  // namespace assetgen
