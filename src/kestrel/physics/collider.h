#pragma once

#include <vector>

#include "kestrel/physics/bounds_tree.h"
#include "kestrel/physics/shape.h"
#include "kestrel/scene/component.h"
#include "kestrel/support/math.h"

namespace kestrel {

class PhysicsBody;

// Makes its object solid, or a trigger volume. It follows the object's pose and scale, and is
// switched with `SetEnabled`. Sizes and centres are in the object's own space.
class Collider : public Component {
 public:
  bool IsTrigger() const { return _isTrigger; }
  Collider& SetTrigger(bool isTrigger = true);
  const Vec3& Center() const { return _center; }

  // The running body on this object or the nearest ancestor; null for scenery.
  PhysicsBody* Body() const;
  // In the world.
  const Aabb& Bounds();
  bool Contains(const Vec3& point);

  void OnEnable() override;
  void OnDisable() override;
  void OnHierarchyChanged() override { Refile(); }

 protected:
  explicit Collider(const Vec3& center) : _center(center) {}

  virtual Shape MakeShape(const Vec3& scale) const = 0;

 private:
  friend class CollisionWorld;
  friend class PhysicsBody;
  friend class Triggers;
  friend class Walker;

  // Has the world sort this collider in anew.
  void Refile();
  // Brings the shape, pose and bounds up to date with the object.
  void Follow();

  Vec3 _center;
  bool _isTrigger = false;

  std::optional<Shape> _shape;
  Vec3 _shapeScale;
  ShapePose _pose;
  Aabb _bounds;
  std::uint32_t _poseVersion = 0;

  PhysicsBody* _filedBody = nullptr;
  BoundsTree::Leaf _leaf = nullptr;
  std::uint32_t _leafVersion = 0;
  std::vector<Handle<Collider>> _enteredTriggers;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const Vec3& size = Vec3(1), const Vec3& center = {})
      : Collider(center), _size(size) {}

 private:
  Shape MakeShape(const Vec3& scale) const override;

  Vec3 _size;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, const Vec3& center = {})
      : Collider(center), _radius(radius) {}

 private:
  Shape MakeShape(const Vec3& scale) const override;

  float _radius;
};

// Stands along y; `height` is from end to end.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, const Vec3& center = {})
      : Collider(center), _radius(radius), _height(std::max(height, 2 * radius)) {}

  float Radius() const { return _radius; }
  float Height() const { return _height; }

 private:
  Shape MakeShape(const Vec3& scale) const override;

  float _radius;
  float _height;
};

// Stands along y.
class CylinderCollider final : public Collider {
 public:
  explicit CylinderCollider(float radius = 0.5f, float height = 1, const Vec3& center = {})
      : Collider(center), _radius(radius), _height(height) {}

 private:
  Shape MakeShape(const Vec3& scale) const override;

  float _radius;
  float _height;
};

// The smallest convex volume round the points.
class ConvexCollider final : public Collider {
 public:
  explicit ConvexCollider(std::vector<Vec3> points);

 private:
  Shape MakeShape(const Vec3& scale) const override;

  std::vector<Vec3> _points;
};

// Triangles that are solid from both sides and have no inside. For scenery: rescaling is costly.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh);

 private:
  Shape MakeShape(const Vec3& scale) const override;

  std::shared_ptr<const Mesh> _mesh;
};

}  // namespace kestrel
