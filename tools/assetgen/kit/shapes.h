#pragma once

#include <vector>

#include "assetgen/kit/mesh.h"

// Flat-shaded solids. Each is centred on the origin unless it says otherwise.
namespace assetgen {

using Outline = std::vector<vec2>;

// 12 triangles.
Mesh Box(vec3 size, Color color);
Mesh BoxBetween(vec3 min, vec3 max, Color color);
// A box with every edge cut back by `bevel`: 44 triangles.
Mesh BevelBox(vec3 size, float bevel, Color color);
// A box that narrows upwards, from y = 0; `bottom` and `top` are sizes along x and z.
Mesh Taper(vec2 bottom, vec2 top, float height, Color color);
// One quad facing +y, with texture coordinates.
Mesh Plane(vec2 size, Color color);

// Spins (radius, y) points, listed bottom to top, about the y axis. Only a radius of 0 closes it.
Mesh Lathe(const Outline& profile, int sides, Color color);
// These two stand on y = 0.
Mesh Cylinder(float radius, float height, int sides, Color color);
Mesh Cone(float bottomRadius, float topRadius, float height, int sides, Color color);
Mesh Sphere(float radius, int sides, Color color);

// A round rod, or a beam of the given width and height, from one point to another.
Mesh Rod(vec3 from, vec3 to, float fromRadius, float toRadius, int sides, Color color);
Mesh Beam(vec3 from, vec3 to, vec2 section, Color color);

// An (x, y) outline, which may be concave, given depth along z. `bevel` cuts back both rims.
Mesh Extrude(Outline outline, float depth, Color color, float bevel = 0);
// A side view: the outline is (z, y) and the thickness lies along x.
Mesh Profile(const Outline& outline, float thickness, Color color, float bevel = 0);

// One level of a `Loft`: a rectangle across x and z, whose corners are cut back by `Bevel`.
struct Section {
  vec3 Center;
  vec2 Size;
  float Bevel = 0;
};
// A closed skin over sections listed bottom to top.
Mesh Loft(const std::vector<Section>& sections, Color color);

// The rotation that turns +y to the direction.
quat UpTo(vec3 direction);

}  // namespace assetgen
