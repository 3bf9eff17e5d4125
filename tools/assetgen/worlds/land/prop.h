#pragma once

#include "assetgen/kit/shapes.h"

namespace assetgen::worlds {

// A piece of scenery. It stands on y = 0 and its front faces +z.
struct Prop {
  // Seen at every distance, and solid.
  Prop& Body(const Mesh& mesh);
  // Seen at every distance; bullets and characters pass through.
  Prop& Shape(const Mesh& mesh);
  // Solid, but left out of the far version.
  Prop& Block(const Mesh& mesh);
  // Solid, but seen only from close by.
  Prop& Furnish(const Mesh& mesh);
  Prop& Add(const Prop& other);

  Prop Placed(vec3 position, float yaw = 0, float scale = 1) const;
  // Darker towards the ground, and without the faces that rest on it.
  Prop Settled() const;

  Mesh Near;
  // Drawn in place of `Near` at a distance.
  Mesh Far;
  // Small things, drawn with `Near` from close by only.
  Mesh Trim;
  // Lies on the ground and darkens it by its colour: crisp detail that keeps the painted shadows.
  Mesh Inlay;
  // Drawn unlit.
  Mesh Glow;
  // Never drawn: what characters and bullets meet.
  Mesh Solid;
  // Good places for a backpack.
  std::vector<vec3> LootSpots;
};

// A box that stands on `foot`.
Mesh Slab(vec3 foot, vec3 size, Color color);
// One quad facing +z.
Mesh Panel(vec3 center, vec2 size, Color color);
// A flat ring facing +y.
Mesh Ring(float inner, float outer, int sides, Color color);
// Moves every corner by up to `amount`, and varies the shade of every face.
Mesh Roughened(const Mesh& mesh, float amount);

}  // namespace assetgen::worlds
