/*
 * Turns a relief into a mesh of irregular triangles and answers questions about its ground. The
 * constructor fills a grid of jittered points from the smooth height formula, splits its cells
 * into facets and then colours those, in that order. Afterwards nothing changes, and the const
 * methods derive their meshes from the stored facets. Height queries interpolate the triangles of
 * that grid, whereas slope queries go back to the formula.
 */
#include "assetgen/worlds/land/terrain.h"

#include <algorithm>

#include "assetgen/worlds/land/chance.h"
#include "assetgen/worlds/land/raster.h"

namespace assetgen::worlds {
namespace {

constexpr float kBeachSlope = 0.075f;
constexpr float kShoreWaviness = 0.055f;
// The beach slope carries the bed down to kDeep 1.5 / 0.075 = 20 units out, so a width of 27
// leaves a margin in which the mesh can end.
constexpr float kShallowsWidth = 27;
constexpr float kTerraceBank = 16;
constexpr float kKneeDeep = -0.5f;

Color FacetColor(const Vertex& facet) {
  const vec2 place = Flat(facet.Position);
  const float dryness = Noise(place, 37) * 0.6f + Noise(place + 90.0f, 13) * 0.4f;
  Color grass = dryness > 0 ? Mix(Hex(0x7fbe4c), Hex(0xb4cf5a), dryness)
                            : Mix(Hex(0x7fbe4c), Hex(0x54a24c), -dryness);
  grass = Mix(grass, Hex(0xb2c460), glm::smoothstep(8.0f, 24.0f, facet.Position.y) * 0.6f);
  const float bareness = glm::smoothstep(0.9f, 0.84f, facet.Normal.y);
  return Mix(grass, Hex(0xa39d90), bareness).Shade(1 + 0.03f * Speckle(facet.Position));
}

}  // namespace

// _cells and _reach are computed from _relief, so they must stay declared after it. With Radius 58
// and Facet 3, (61.19 + 27) / 3 rounds up to 30, which gives 60 cells a side and a reach of 90.
Terrain::Terrain(Relief relief)
    : _relief(std::move(relief)),
      _cells(2 * static_cast<int>(std::ceil(
                     (_relief.Radius * (1 + kShoreWaviness) + kShallowsWidth) / _relief.Facet))),
      _reach(_cells * _relief.Facet / 2) {
  for (int row = 0; row <= _cells; ++row) {
    for (int column = 0; column <= _cells; ++column) {
      const vec3 even(column, row, 0);
      const vec2 jitter = vec2(Speckle(even), Speckle(even + 0.5f)) * 0.24f;
      const vec2 place = (vec2(even) + jitter) * _relief.Facet - _reach;
      _grid.push_back(Raised(place, Elevation(place)));
    }
  }
  for (int cell = 0; cell < _cells * _cells; ++cell) {
    for (const auto& corners : Cell(cell % _cells, cell / _cells)) {
      AddFacet(corners);
    }
  }
  _facets = _facets.Painted(FacetColor);
}

// The weights 0.5, 0.3 and 0.2 add up to 1, so the waterline stays within 5.5% of Radius, which
// the constructor's grid size counts on. Whole multiples of the angle make the curve close after a
// full turn.
vec2 Terrain::Shore(float yaw, float outward) const {
  const float angle = glm::radians(yaw);
  const float wave =
      0.5f * std::sin(3 * angle + 1) + 0.3f * std::sin(5 * angle + 4) + 0.2f * std::sin(11 * angle);
  return Heading(yaw) * (_relief.Radius * (1 + kShoreWaviness * wave) + outward);
}

float Terrain::HeightAt(vec2 place) const {
  const glm::ivec2 home = glm::floor((place + _reach) / _relief.Facet);
  // Jitter moves corners off the regular lattice, so the facet over a place can belong to a
  // neighbouring cell. Places off the grid find no facet and count as kDeep.
  for (int row = std::max(home.y - 1, 0); row <= std::min(home.y + 1, _cells - 1); ++row) {
    for (int column = std::max(home.x - 1, 0); column <= std::min(home.x + 1, _cells - 1);
         ++column) {
      for (const auto& [a, b, c] : Cell(column, row)) {
        const vec3 weights = Barycentric(Flat(a), Flat(b), Flat(c), place);
        if (Inside(weights)) {
          return glm::dot(weights, vec3(a.y, b.y, c.y));
        }
      }
    }
  }
  return kDeep;
}

float Terrain::SlopeAt(vec2 place) const {
  const float here = Elevation(place);
  return std::hypot(Elevation(place + vec2(1, 0)) - here, Elevation(place + vec2(0, 1)) - here);
}

Mesh Terrain::Surface() const {
  Mesh surface = _facets.Warped([](vec3 p) { return vec3(p.x, std::max(p.y, 0.0f), p.z); });
  for (Vertex& corner : surface.Corners) {
    corner.Paint = {};
    corner.Uv = UvOf(corner.Position);
  }
  return surface;
}

Mesh Terrain::Draped(const Mesh& mesh) const {
  constexpr float kLift = 0.015f;
  Mesh draped = mesh.Warped([this](vec3 p) { return Raised(Flat(p), HeightAt(Flat(p)) + kLift); });
  for (Vertex& corner : draped.Corners) {
    corner.Uv = UvOf(corner.Position);
  }
  return draped;
}

Mesh Terrain::Floor() const {
  return _facets.Warped([](vec3 p) { return vec3(p.x, std::max(p.y, kKneeDeep), p.z); });
}

Mesh Terrain::DryLand() const {
  Mesh land;
  for (std::size_t first = 0; first < _facets.Corners.size(); first += 3) {
    const Vertex* v = &_facets.Corners[first];
    if (std::max({v[0].Position.y, v[1].Position.y, v[2].Position.y}) > 0) {
      land.Corners.insert(land.Corners.end(), v, v + 3);
    }
  }
  return land;
}

vec2 Terrain::UvOf(vec3 point) const {
  return 0.5f + vec2(point.x, -point.z) / (2 * _reach);
}

float Terrain::Elevation(vec2 place) const {
  float height = _relief.Plain + 1.1f * Noise(place, 29) + 0.35f * Noise(place, 9);
  for (const Hill& hill : _relief.Hills) {
    const vec2 offset = (place - hill.Center) / hill.Radius;
    height += hill.Height * std::exp(-glm::dot(offset, offset)) * (1 + 0.12f * Noise(place, 11));
  }
  const float inland = glm::length(Shore(YawOf(place))) - glm::length(place);
  height = glm::mix(inland * kBeachSlope, height,
                    glm::smoothstep(_relief.CoastWidth * 0.2f, _relief.CoastWidth, inland));
  for (const Terrace& terrace : _relief.Terraces) {
    const float outside = glm::distance(place, terrace.Center) - terrace.Radius;
    // For a place between terrace and coast, outside + inland is roughly the whole gap, so a
    // terrace near the water gets a bank that narrows to fit. Where terraces overlap, the later
    // one in the list wins.
    const float bank = glm::clamp(outside + inland, 1.0f, kTerraceBank);
    height = glm::mix(terrace.Height, height, glm::smoothstep(0.0f, bank, outside));
  }
  return height;
}

vec3 Terrain::GridPoint(int column, int row) const {
  return _grid[row * (_cells + 1) + column];
}

std::array<std::array<vec3, 3>, 2> Terrain::Cell(int column, int row) const {
  const vec3 a = GridPoint(column, row);
  const vec3 b = GridPoint(column, row + 1);
  const vec3 c = GridPoint(column + 1, row + 1);
  const vec3 d = GridPoint(column + 1, row);
  // Cutting along the shorter diagonal avoids slivers. Both splits wind their corners the same
  // way, so the facets face up.
  if (glm::distance(Flat(a), Flat(c)) < glm::distance(Flat(b), Flat(d))) {
    return {{{a, b, c}, {a, c, d}}};
  }
  return {{{a, b, d}, {b, c, d}}};
}

void Terrain::AddFacet(const std::array<vec3, 3>& corners) {
  if (std::ranges::any_of(corners, [](vec3 corner) { return corner.y > kDeep; })) {
    _facets.AddFace(corners, {});
  }
}

}  // namespace assetgen::worlds
