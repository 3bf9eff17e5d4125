#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>
#include <span>
#include <vector>

#include "assetgen/kit/color.h"

// Everything here is in engine space: +x right, +y up, +z forward, in metres and degrees.
namespace assetgen {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;

// Rolls about z, then pitches about x (+z dips), then yaws about y (+z turns to +x).
quat Euler(vec3 degrees);

struct Vertex {
  vec3 Position;
  vec3 Normal;
  Color Paint;
  vec2 Uv;
  // An index into the model's `Bones`; read only on a skinned node.
  int Bone = 0;
};

struct Bounds {
  vec3 Min;
  vec3 Max;

  vec3 Center() const { return (Min + Max) * 0.5f; }
  vec3 Size() const { return Max - Min; }
};

// Coloured triangles, three corners each; equal corners are shared when the model is written.
// A triangle a, b, c faces along cross(b - a, c - a). The const methods return a changed copy:
//   roof.Add(Box({4, 0.2f, 6}, kBrick).Turned({0, 0, 30}).At({-1.7f, 3, 0}).BothSides());
class Mesh {
 public:
  std::vector<Vertex> Corners;

  Mesh& Add(const Mesh& other);
  // Flat-shaded; one of no area is dropped.
  Mesh& AddTriangle(vec3 a, vec3 b, vec3 c, Color color);
  // A flat-shaded convex polygon.
  Mesh& AddFace(std::span<const vec3> points, Color color);
  Mesh& AddQuad(vec3 a, vec3 b, vec3 c, vec3 d, Color color);

  Mesh Transformed(const mat4& matrix) const;
  Mesh At(vec3 offset) const;
  Mesh Turned(vec3 degrees) const;
  Mesh Rotated(quat rotation) const;
  Mesh Scaled(vec3 factors) const;
  Mesh Scaled(float factor) const { return Scaled(vec3(factor)); }
  // The mirror image across x = 0.
  Mesh Mirrored() const { return Scaled({-1, 1, 1}); }
  // The mesh together with its mirror image.
  Mesh BothSides() const { return Mirrored().Add(*this); }
  // `count` copies, each `step` further than the last.
  Mesh Repeated(int count, vec3 step) const;
  // `count` copies spread evenly about the axis.
  Mesh Around(int count, vec3 axis = {0, 1, 0}) const;
  Mesh InsideOut() const;
  // Moves every corner, and shades flat again.
  Mesh Warped(const std::function<vec3(vec3)>& move) const;
  // Averages the normals that meet at a point, where they differ by less than the angle.
  Mesh Smoothed(float degrees = 60) const;

  Mesh Painted(Color color) const;
  // Gives each triangle the colour chosen for its middle, its normal and its present colour.
  Mesh Painted(const std::function<Color(const Vertex&)>& choose) const;
  // Darkens towards the lowest point, which gets `factor`: cheap ambient occlusion.
  Mesh Grounded(float factor = 0.75f) const;
  Mesh OnBone(int bone) const;

  Bounds Extent() const;
  int TriangleCount() const { return static_cast<int>(Corners.size() / 3); }
  bool Empty() const { return Corners.empty(); }
};

Mesh Join(std::initializer_list<Mesh> parts);

}  // namespace assetgen
