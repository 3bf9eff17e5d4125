/*
 * Builds props out of meshes with separate roles and turns them into copies ready for a map. The
 * adding methods choose which meshes a shape joins and return the prop, so calls can be chained.
 * Settled and Placed leave the original as it is and return a new prop.
 */
#include "assetgen/worlds/land/prop.h"

#include <glm/gtc/matrix_transform.hpp>

#include "assetgen/worlds/land/chance.h"

namespace assetgen::worlds {
namespace {

// Add and Placed go through this list, so a mesh missing from it would be lost in both.
constexpr Mesh Prop::*kMeshes[] = {&Prop::Near,  &Prop::Far,  &Prop::Trim,
                                   &Prop::Inlay, &Prop::Glow, &Prop::Solid};

constexpr float kShadeAtGround = 0.88f;
constexpr float kShadeReach = 6.2f;

Mesh Settle(const Mesh& mesh) {
  Mesh result;
  for (std::size_t first = 0; first < mesh.Corners.size(); first += 3) {
    const std::span triangle(&mesh.Corners[first], 3);
    // One corner's height is enough, as a face that points straight down is level.
    if (triangle[0].Normal.y < -0.99f && triangle[0].Position.y < 0.01f) {
      continue;
    }
    for (Vertex corner : triangle) {
      // The shade rises evenly from 0.88 at the base to 1 at a height of 6.2: at 3.1 it is 0.94.
      const float share = glm::clamp(corner.Position.y / kShadeReach, 0.0f, 1.0f);
      corner.Paint = corner.Paint.Shade(glm::mix(kShadeAtGround, 1.0f, share));
      result.Corners.push_back(corner);
    }
  }
  return result;
}

}  // namespace

Prop& Prop::Body(const Mesh& mesh) {
  Solid.Add(mesh);
  return Shape(mesh);
}

Prop& Prop::Shape(const Mesh& mesh) {
  Near.Add(mesh);
  Far.Add(mesh);
  return *this;
}

Prop& Prop::Block(const Mesh& mesh) {
  Near.Add(mesh);
  Solid.Add(mesh);
  return *this;
}

Prop& Prop::Furnish(const Mesh& mesh) {
  Trim.Add(mesh);
  Solid.Add(mesh);
  return *this;
}

Prop& Prop::Add(const Prop& other) {
  for (const auto mesh : kMeshes) {
    (this->*mesh).Add(other.*mesh);
  }
  LootSpots.insert(LootSpots.end(), other.LootSpots.begin(), other.LootSpots.end());
  return *this;
}

Prop Prop::Placed(vec3 position, float yaw, float scale) const {
  // Points are scaled first, then turned, then moved, so the position itself is not scaled.
  const mat4 matrix =
      glm::scale(glm::translate(mat4(1), position) * mat4(Euler({0, yaw, 0})), vec3(scale));
  Prop result;
  for (const auto mesh : kMeshes) {
    result.*mesh = (this->*mesh).Transformed(matrix);
  }
  for (const vec3& spot : LootSpots) {
    result.LootSpots.emplace_back(matrix * glm::vec4(spot, 1));
  }
  return result;
}

Prop Prop::Settled() const {
  // The values go by position and must keep the order in which Prop declares its fields. Inlay and
  // Glow pass through unshaded.
  return {Settle(Near), Settle(Far), Settle(Trim), Inlay, Glow, Settle(Solid), LootSpots};
}

Mesh Slab(vec3 foot, vec3 size, Color color) {
  return Box(size, color).At(foot + vec3(0, size.y / 2, 0));
}

Mesh Panel(vec3 center, vec2 size, Color color) {
  const vec3 right(size.x / 2, 0, 0);
  const vec3 up(0, size.y / 2, 0);
  return Mesh().AddQuad(center - right - up, center + right - up, center + right + up,
                        center - right + up, color);
}

Mesh Ring(float inner, float outer, int sides, Color color) {
  return Lathe({{outer, 0}, {inner, 0}}, sides, color);
}

Mesh Roughened(const Mesh& mesh, float amount) {
  constexpr float kShadeSpread = 0.06f;
  return mesh
      .Warped([amount](vec3 p) {
        // The shift depends on the position alone, so corners that triangles share move together
        // and no cracks open. The offsets of 3 and 7 give each axis a value of its own.
        return p + amount * vec3(Speckle(p), Speckle(p + 3.0f), Speckle(p + 7.0f));
      })
      .Painted(
          [](const Vertex& v) { return v.Paint.Shade(1 + kShadeSpread * Speckle(v.Position)); });
}

}  // namespace assetgen::worlds
