#pragma once

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <span>

#include "kestrel/render/mesh.h"

namespace kestrel {

struct ShapePose {
  glm::vec3 Position{0};
  glm::quat Rotation{1, 0, 0, 0};

  bool operator==(const ShapePose&) const = default;
};

struct SurfaceHit {
  float Fraction = 0;  // Of the way from the segment's start to its end.
  glm::vec3 Normal{0};
};

// Moving a shape by `Normal * Depth` frees it.
struct Penetration {
  glm::vec3 Point{0};
  glm::vec3 Normal{0};
  float Depth = 0;
};

// Collision geometry at its final size; the only part of physics that knows the library. Every
// kind but `Triangles` is convex and has an inside.
class Shape {
 public:
  static Shape Box(glm::vec3 size);
  static Shape Sphere(float radius);
  // Both stand along y; `height` is from end to end.
  static Shape Capsule(float radius, float height);
  static Shape Cylinder(float radius, float height);
  static Shape Hull(std::span<const glm::vec3> points, glm::vec3 scale);
  static Shape Triangles(const Mesh& mesh, glm::vec3 scale);

  bool IsConvex() const;
  Aabb BoundsAt(const ShapePose& pose) const;
  bool Contains(const ShapePose& pose, glm::vec3 point) const;
  // A segment that starts inside does not hit.
  std::optional<SurfaceHit> Cast(const ShapePose& pose, glm::vec3 from, glm::vec3 to) const;
  bool Overlaps(const ShapePose& pose, const Shape& convex, const ShapePose& convexPose) const;
  // Where `convex` reaches deepest into this shape.
  std::optional<Penetration> Penetrate(const ShapePose& pose, const Shape& convex,
                                       const ShapePose& convexPose) const;

 private:
  struct Data;
  explicit Shape(std::shared_ptr<Data> data) : _data(std::move(data)) {}

  std::shared_ptr<Data> _data;
};

bool Intersect(const Aabb& first, const Aabb& second);

}  // namespace kestrel
