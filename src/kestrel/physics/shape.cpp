/*
 * Builds collision geometry on Bullet and answers questions about it at a given pose: ray hits,
 * overlaps, and how deep one shape reaches into another. Pairs of convex shapes go through
 * ConvexPair, which first measures the gap between their cores and runs the costlier penetration
 * solver only when the cores meet. A triangle mesh is tested one triangle at a time and the
 * deepest result is kept. Copies of a Shape share one native object, and since that holds no pose,
 * each query brings its own.
 */
#include "kestrel/physics/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace kestrel {

struct Shape::Data {
  template <class T, class... Args>
  static std::shared_ptr<Data> Of(Args&&... args) {
    auto data = std::make_shared<Data>();
    data->Native.reset(new T(std::forward<Args>(args)...));
    return data;
  }

  // The cast is unchecked, so callers must already know that the shape is convex; on a triangle
  // mesh it would be undefined behaviour.
  const btConvexShape& Convex() const { return static_cast<const btConvexShape&>(*Native); }

  // The triangle tree points into these three.
  std::vector<glm::vec3> Positions;
  std::vector<int> Indices;
  std::unique_ptr<btTriangleIndexVertexArray> Triangles;
  // Declared last and so destroyed first, while the arrays it may point into still exist.
  std::unique_ptr<btCollisionShape> Native;
};

namespace {

btVector3 ToNative(glm::vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

btTransform ToNative(const ShapePose& pose) {
  // Bullet's quaternion takes w last, whereas glm's constructor takes it first.
  const glm::quat& turn = pose.Rotation;
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToNative(pose.Position));
}

glm::vec3 FromNative(const btVector3& vector) {
  return {vector.x(), vector.y(), vector.z()};
}

// The library sees a convex shape as a core inside a rounded margin: a sphere is a point and a
// capsule a segment. Cores that are apart give a quick and exact answer.
struct ConvexPair {
  bool Overlap() const {
    btGjkEpaSolver2::sResults found;
    return !CoresApart(found) || found.distance < Margins();
  }

  // With cores apart, the depth is what the margins cover beyond the gap: a sphere of radius 0.5
  // whose centre is 0.3 from a box without margin is 0.2 deep. A gap as wide as the margins or
  // wider means no contact.
  std::optional<Penetration> Penetrate() const {
    btGjkEpaSolver2::sResults found;
    if (CoresApart(found)) {
      if (found.distance >= Margins()) {
        return std::nullopt;
      }
      // The solver gives the normal in the first shape's own frame but the witness points in world
      // space, so only the normal is turned.
      const btVector3 normal = MovingPose.getBasis() * found.normal;
      return Penetration{FromNative(found.witnesses[1]), FromNative(normal),
                         Margins() - found.distance};
    }
    // Once the cores meet, their gap tells nothing about depth. This solver reports depth as a
    // negative distance, hence the changed sign below.
    if (!btGjkEpaSolver2::Penetration(&Moving, MovingPose, &Fixed, FixedPose, {1, 0, 0}, found)) {
      return std::nullopt;
    }
    return Penetration{FromNative(found.witnesses[1]),
                       FromNative(MovingPose.getBasis() * found.normal), -found.distance};
  }

  // A gap of a millimetre or less counts as meeting, because a normal taken from so short a vector
  // would be unreliable.
  bool CoresApart(btGjkEpaSolver2::sResults& found) const {
    return btGjkEpaSolver2::Distance(&Moving, MovingPose, &Fixed, FixedPose, {1, 0, 0}, found) &&
           found.distance > 0.001f;
  }

  float Margins() const { return Moving.getMargin() + Fixed.getMargin(); }

  // Both shapes are held by reference, so a pair must not outlive them. Contains even passes a
  // temporary, which is fine as long as the pair is used within the same expression.
  const btConvexShape& Moving;
  btTransform MovingPose;
  const btConvexShape& Fixed;
  btTransform FixedPose;
};

void KeepDeeper(std::optional<Penetration>& deepest, const std::optional<Penetration>& found) {
  if (found && (!deepest || found->Depth > deepest->Depth)) {
    deepest = found;
  }
}

struct DeepestTriangle final : btTriangleCallback {
  DeepestTriangle(const btConvexShape& convex, const btTransform& pose, const btTransform& meshPose)
      : Convex(convex), Pose(pose), MeshPose(meshPose) {}

  void processTriangle(btVector3* corners, int, int) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // A new triangle has the library's default margin, which would give the mesh a thickness and
    // push things away before they reach the surface.
    triangle.setMargin(0);
    KeepDeeper(Found, ConvexPair{Convex, Pose, triangle, MeshPose}.Penetrate());
  }

  const btConvexShape& Convex;
  btTransform Pose;
  btTransform MeshPose;
  std::optional<Penetration> Found;
};

std::optional<SurfaceHit> CastAtBox(const btBoxShape& box, const btTransform& pose,
                                    const btVector3& from, const btVector3& to) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  btScalar fraction = 1;
  btVector3 normal(0, 0, 0);
  // In the box's own frame the turned box is axis-aligned. `fraction` goes in as the upper limit
  // and comes out as the point of entry. A start inside leaves the normal zero, which counts as no
  // hit.
  if (!btRayAabb(pose.invXform(from), pose.invXform(to), -half, half, fraction, normal) ||
      normal.isZero()) {
    return std::nullopt;
  }
  const btVector3 turned = pose.getBasis() * normal;
  // The normal is made to face the start of the segment, whichever sign the library gave it.
  return SurfaceHit{fraction, FromNative(turned.dot(to - from) > 0 ? -turned : turned)};
}

std::optional<SurfaceHit> CastAtAny(btCollisionShape& shape, const btTransform& pose,
                                    const btVector3& from, const btVector3& to) {
  btCollisionObject object;
  object.setCollisionShape(&shape);
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  const btMatrix3x3& still = btMatrix3x3::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(still, from), btTransform(still, to), &object, &shape,
                                  pose, result);
  if (!result.hasHit()) {
    return std::nullopt;
  }
  return SurfaceHit{result.m_closestHitFraction, FromNative(result.m_hitNormalWorld)};
}

// The fractions between which a segment is within a box, grown a little; an empty range if never.
glm::vec2 Clip(glm::vec3 from, glm::vec3 to, const Aabb& box) {
  constexpr float kSlack = 0.05f;
  glm::vec2 range(0, 1);
  for (int axis = 0; axis < 3; ++axis) {
    // A tiny step stands in for zero, so that no 0 / 0 arises. A segment parallel to a pair of
    // faces then gets huge fractions: of opposite signs between the faces, which leaves the range
    // alone, or of equal signs outside them, which empties it.
    const float step = to[axis] == from[axis] ? 1e-20f : to[axis] - from[axis];
    // From 0 to 10 along an axis, a box from 4 to 6 gives 0.395 and 0.605 with the slack.
    const float low = (box.Min[axis] - kSlack - from[axis]) / step;
    const float high = (box.Max[axis] + kSlack - from[axis]) / step;
    range = {std::max(range.x, std::min(low, high)), std::min(range.y, std::max(low, high))};
  }
  return range;
}

}  // namespace

Shape Shape::Box(glm::vec3 size) {
  auto data = Data::Of<btBoxShape>(ToNative(size / 2.0f));
  // Without a margin the core is the whole box, so its corners stay sharp in ConvexPair. The outer
  // size does not change.
  data->Native->setMargin(0);
  return Shape(data);
}

Shape Shape::Sphere(float radius) {
  return Shape(Data::Of<btSphereShape>(radius));
}

Shape Shape::Capsule(float radius, float height) {
  // The library wants the length between the centres of the round ends: radius 0.4 and height 1.8
  // give 1. A height below two radii gives a sphere.
  return Shape(Data::Of<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.0f)));
}

Shape Shape::Cylinder(float radius, float height) {
  auto data = Data::Of<btCylinderShape>(btVector3(radius, height / 2, radius));
  data->Native->setMargin(0);
  return Shape(data);
}

Shape Shape::Hull(std::span<const glm::vec3> points, glm::vec3 scale) {
  auto data = Data::Of<btConvexHullShape>();
  auto& hull = static_cast<btConvexHullShape&>(*data->Native);
  hull.setMargin(0);
  for (const glm::vec3& point : points) {
    // `false` puts off recomputing the bounds for each point; the call after the loop does it once
    // and must not be left out.
    hull.addPoint(ToNative(point * scale), false);
  }
  hull.recalcLocalAabb();
  return Shape(data);
}

// The scale is baked into the copied positions. The mesh needs at least one position, as the
// address of the first is taken.
Shape Shape::Triangles(const Mesh& mesh, glm::vec3 scale) {
  auto data = std::make_shared<Data>();
  data->Indices.assign(mesh.Indices.begin(), mesh.Indices.end());
  for (const glm::vec3& position : mesh.Positions) {
    data->Positions.push_back(position * scale);
  }
  // The library keeps raw pointers into both vectors, so they must be full by now and never grow
  // afterwards.
  data->Triangles.reset(new btTriangleIndexVertexArray(
      static_cast<int>(data->Indices.size() / 3), data->Indices.data(), 3 * sizeof(int),
      static_cast<int>(data->Positions.size()), &data->Positions[0].x, sizeof(glm::vec3)));
  data->Native.reset(new btBvhTriangleMeshShape(data->Triangles.get(), true));
  return Shape(data);
}

bool Shape::IsConvex() const {
  return _data->Native->isConvex();
}

Aabb Shape::BoundsAt(const ShapePose& pose) const {
  btVector3 low;
  btVector3 high;
  _data->Native->getAabb(ToNative(pose), low, high);
  return {FromNative(low), FromNative(high)};
}

// The point is tested as a sphere of radius zero. A triangle mesh has no inside and so contains
// nothing.
bool Shape::Contains(const ShapePose& pose, glm::vec3 point) const {
  return IsConvex() &&
         ConvexPair{btSphereShape(0), ToNative(ShapePose{point}), _data->Convex(), ToNative(pose)}
             .Overlap();
}

std::optional<SurfaceHit> Shape::Cast(const ShapePose& pose, glm::vec3 from, glm::vec3 to) const {
  // The library's tolerances grow with the length of a ray, so it gets only the part that matters.
  const glm::vec2 range = Clip(from, to, BoundsAt(pose));
  if (range.x >= range.y) {
    return std::nullopt;
  }
  const btVector3 start = ToNative(from + (to - from) * range.x);
  const btVector3 end = ToNative(from + (to - from) * range.y);
  btCollisionShape& native = *_data->Native;
  auto hit = native.getShapeType() == BOX_SHAPE_PROXYTYPE
                 ? CastAtBox(static_cast<btBoxShape&>(native), ToNative(pose), start, end)
                 : CastAtAny(native, ToNative(pose), start, end);
  // Only a start within the grown bounds can be inside the shape, so the containment test is
  // skipped when the range begins later.
  if (!hit || (range.x == 0 && Contains(pose, from))) {
    return std::nullopt;
  }
  // The hit's fraction is of the clipped piece and has to be mapped back: halfway along a piece
  // from 0.2 to 0.6 is 0.4 of the whole.
  return SurfaceHit{glm::mix(range.x, range.y, hit->Fraction), glm::normalize(hit->Normal)};
}

bool Shape::Overlaps(const ShapePose& pose, const Shape& convex,
                     const ShapePose& convexPose) const {
  if (!IsConvex()) {
    return Penetrate(pose, convex, convexPose).has_value();
  }
  return ConvexPair{convex._data->Convex(), ToNative(convexPose), _data->Convex(), ToNative(pose)}
      .Overlap();
}

std::optional<Penetration> Shape::Penetrate(const ShapePose& pose, const Shape& convex,
                                            const ShapePose& convexPose) const {
  const btConvexShape& moving = convex._data->Convex();
  if (IsConvex()) {
    return ConvexPair{moving, ToNative(convexPose), _data->Convex(), ToNative(pose)}.Penetrate();
  }
  DeepestTriangle deepest(moving, ToNative(convexPose), ToNative(pose));
  btVector3 low;
  btVector3 high;
  // The triangles are stored in the mesh's frame, so the moving shape's bounds are computed
  // relative to the mesh before they are used to pick candidates.
  moving.getAabb(deepest.MeshPose.inverseTimes(deepest.Pose), low, high);
  static_cast<const btConcaveShape&>(*_data->Native).processAllTriangles(&deepest, low, high);
  return deepest.Found;
}

// Boxes that merely touch count as intersecting.
bool Intersect(const Aabb& first, const Aabb& second) {
  return first.Min.x <= second.Max.x && second.Min.x <= first.Max.x &&
         first.Min.z <= second.Max.z && second.Min.z <= first.Max.z &&
         first.Min.y <= second.Max.y && second.Min.y <= first.Max.y;
}

}  // namespace kestrel
