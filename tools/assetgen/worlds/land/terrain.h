#pragma once

#include <array>

#include "assetgen/kit/mesh.h"

namespace assetgen::worlds {

struct Hill {
  vec2 Center;
  float Radius = 0;
  float Height = 0;
};

// A disc of level ground, to build on.
struct Terrace {
  vec2 Center;
  float Radius = 0;
  float Height = 0;
};

// The lie of an island that is centred on the origin. The sea's surface is y = 0.
struct Relief {
  // Mean distance to the waterline.
  float Radius = 0;
  // From the waterline to where the land has its full height.
  float CoastWidth = 0;
  // Height of the land between the hills.
  float Plain = 0;
  // Side of one facet.
  float Facet = 4;
  std::vector<Hill> Hills;
  std::vector<Terrace> Terraces;
};

// A relief cut into irregular facets.
class Terrain {
 public:
  // Below this height the bed is too deep to show through the water.
  static constexpr float kDeep = -1.5f;

  explicit Terrain(Relief relief);

  float Radius() const { return _relief.Radius; }
  // Half the side of the square that holds every facet.
  float Reach() const { return _reach; }
  // The point of the waterline in that direction from the centre, moved `outward` metres to sea.
  vec2 Shore(float yaw, float outward = 0) const;
  float HeightAt(vec2 place) const;
  // Rise over run, in the steepest direction.
  float SlopeAt(vec2 place) const;

  // Land and shallows at their true height, each facet coloured as grass or rock.
  const Mesh& Facets() const { return _facets; }
  // What is drawn: the shallows lie at the sea's surface, and `Uv` spans the whole square.
  Mesh Surface() const;
  // Lays a flat mesh just over the surface, with the surface's `Uv`.
  Mesh Draped(const Mesh& mesh) const;
  // What is walked on: the shallows are never more than knee deep.
  Mesh Floor() const;
  // The facets that are above the water.
  Mesh DryLand() const;

 private:
  vec2 UvOf(vec3 point) const;
  float Elevation(vec2 place) const;
  vec3 GridPoint(int column, int row) const;
  std::array<std::array<vec3, 3>, 2> Cell(int column, int row) const;
  void AddFacet(const std::array<vec3, 3>& corners);

  Relief _relief;
  int _cells;
  float _reach;
  std::vector<vec3> _grid;
  Mesh _facets;
};

}  // namespace assetgen::worlds
