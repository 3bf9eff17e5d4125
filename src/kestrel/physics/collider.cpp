/*
 * Keeps a collider's shape, pose and bounds in step with its object, on demand. `Follow` does this
 * behind `Bounds` and `Contains`, and each kind supplies only `MakeShape` for a given scale.
 * Enabling and disabling enter the collider in the collision world and take it out; `Refile` does
 * both in turn when something that decides its place there has changed.
 */
#include "kestrel/physics/collider.h"

#include "kestrel/physics/body.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {

Collider& Collider::SetTrigger(bool isTrigger) {
  _isTrigger = isTrigger;
  Refile();
  return *this;
}

PhysicsBody* Collider::Body() const {
  auto* body = Object().GetInParents<PhysicsBody>();
  return body && body->IsRunning() ? body : nullptr;
}

const Aabb& Collider::Bounds() {
  Follow();
  return _bounds;
}

bool Collider::Contains(const Vec3& point) {
  Follow();
  return _shape->Contains(_pose, point);
}

void Collider::OnEnable() {
  Physics::Current().World().Add(*this);
}

void Collider::OnDisable() {
  Physics::Current().World().Remove(*this);
}

void Collider::Refile() {
  if (IsRunning()) {
    OnDisable();
    OnEnable();
  }
}

void Collider::Follow() {
  const SceneObject& object = Object();
  // The version alone would not do: a new collider has no shape yet, even if the numbers agree.
  if (_shape && _poseVersion == object.PoseVersion()) {
    return;
  }
  // Moving and turning keep the shape; only a new scale rebuilds it, which is what makes rescaling
  // a mesh costly.
  if (!_shape || !NearlyEqual(_shapeScale, object.Scale())) {
    _shapeScale = object.Scale();
    _shape = MakeShape(_shapeScale);
  }
  _poseVersion = object.PoseVersion();
  _pose = {object.ToWorldPoint(_center), object.Rotation()};
  _bounds = _shape->BoundsAt(_pose);
}

Shape BoxCollider::MakeShape(const Vec3& scale) const {
  // A mirrored object has a negative scale, but the box needs positive sizes.
  return Shape::Box(glm::abs(_size * scale));
}

Shape SphereCollider::MakeShape(const Vec3& scale) const {
  const Vec3 size = glm::abs(scale);
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3) becomes 1.5.
  return Shape::Sphere(_radius * std::max({size.x, size.y, size.z}));
}

Shape CapsuleCollider::MakeShape(const Vec3& scale) const {
  const Vec3 size = glm::abs(scale);
  return Shape::Capsule(_radius * std::max(size.x, size.z), _height * size.y);
}

Shape CylinderCollider::MakeShape(const Vec3& scale) const {
  const Vec3 size = glm::abs(scale);
  return Shape::Cylinder(_radius * std::max(size.x, size.z), _height * size.y);
}

ConvexCollider::ConvexCollider(std::vector<Vec3> points)
    : Collider({}), _points(std::move(points)) {
  if (_points.empty()) {
    throw std::invalid_argument("A convex collider needs points");
  }
}

Shape ConvexCollider::MakeShape(const Vec3& scale) const {
  return Shape::Hull(_points, scale);
}

MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh)
    : Collider({}), _mesh(std::move(mesh)) {
  if (!_mesh || _mesh->Indices.empty()) {
    throw std::invalid_argument("A mesh collider needs triangles");
  }
}

Shape MeshCollider::MakeShape(const Vec3& scale) const {
  return Shape::Triangles(*_mesh, scale);
}

}  // namespace kestrel
