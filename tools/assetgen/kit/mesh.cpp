/*
 * Builds and reshapes lists of coloured triangles in which each three corners in a row form one
 * triangle. Faces enter through `AddFace`, which sets flat normals, and the shaping methods work
 * on a copy, so calls can be chained. Turning and scaling all end in `Transformed`, which keeps
 * positions, normals and winding in agreement. Order matters in a chain: `Warped` shades flat
 * again, so smoothing belongs after it, and turns and scales act about the origin, so they usually
 * come before `At`.
 */
#include "assetgen/kit/mesh.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace assetgen {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kLeastDoubleArea = 1e-9f;

// Leaves the normals alone; callers deal with those themselves.
void ReverseWinding(Mesh& mesh) {
  for (std::size_t first = 0; first < mesh.Corners.size(); first += 3) {
    std::swap(mesh.Corners[first + 1], mesh.Corners[first + 2]);
  }
}

// Points within a tenth of a millimetre count as one.
std::array<long, 3> CellOf(vec3 point) {
  // Rounds to a grid, so that small float errors still give the same key: 1.00002 and 1.00004 both
  // become 10000.
  return {std::lround(point.x * 1e4), std::lround(point.y * 1e4), std::lround(point.z * 1e4)};
}

template <typename Change>
Mesh WithEachCorner(Mesh mesh, Change change) {
  for (Vertex& corner : mesh.Corners) {
    change(corner);
  }
  return mesh;
}

}  // namespace

quat Euler(vec3 degrees) {
  const vec3 angles = glm::radians(degrees);
  // The rightmost factor acts first, so the order here is what makes it roll, pitch, yaw.
  return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, vec3(0, 0, 1));
}

Mesh& Mesh::Add(const Mesh& other) {
  Corners.insert(Corners.end(), other.Corners.begin(), other.Corners.end());
  return *this;
}

Mesh& Mesh::AddTriangle(vec3 a, vec3 b, vec3 c, Color color) {
  return AddFace(std::array{a, b, c}, color);
}

Mesh& Mesh::AddQuad(vec3 a, vec3 b, vec3 c, vec3 d, Color color) {
  return AddFace(std::array{a, b, c, d}, color);
}

// Splits the polygon into a fan from its first point: a, b, c, d becomes a, b, c and a, c, d. That
// is why it must be convex. A quad with two equal neighbouring points simply loses one triangle,
// and fewer than three points add nothing.
Mesh& Mesh::AddFace(std::span<const vec3> points, Color color) {
  const std::size_t first = Corners.size();
  vec3 facing(0);
  for (std::size_t i = 2; i < points.size(); ++i) {
    const vec3 area = glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    if (glm::length(area) > kLeastDoubleArea) {
      // Summing the unnormalized areas lets larger triangles count for more when the points are
      // not quite in one plane.
      facing += area;
      Corners.push_back({points[0], {}, color});
      Corners.push_back({points[i - 1], {}, color});
      Corners.push_back({points[i], {}, color});
    }
  }
  const vec3 normal = glm::length(facing) > 0 ? glm::normalize(facing) : vec3(0, 1, 0);
  for (Vertex& corner : std::span(Corners).subspan(first)) {
    corner.Normal = normal;
  }
  return *this;
}

Mesh Mesh::Transformed(const mat4& matrix) const {
  const glm::mat3 linear(matrix);
  // Normals need the inverse transpose to stay at right angles to a surface under uneven scaling:
  // doubling x turns the direction (1, 1, 0) into (0.5, 1, 0). The matrix must be invertible, so
  // no scale factor may be zero.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  const vec3 offset(matrix[3]);
  Mesh result = WithEachCorner(*this, [&](Vertex& corner) {
    corner.Position = linear * corner.Position + offset;
    corner.Normal = glm::normalize(forNormals * corner.Normal);
  });
  // A mirroring matrix turns triangles inside out, so their corners are swapped back to match the
  // normals.
  if (glm::determinant(linear) < 0) {
    ReverseWinding(result);
  }
  return result;
}

Mesh Mesh::At(vec3 offset) const {
  return WithEachCorner(*this, [&](Vertex& corner) { corner.Position += offset; });
}

Mesh Mesh::Turned(vec3 degrees) const {
  return Rotated(Euler(degrees));
}

Mesh Mesh::Rotated(quat rotation) const {
  return Transformed(glm::mat4_cast(rotation));
}

Mesh Mesh::Scaled(vec3 factors) const {
  return Transformed(glm::scale(mat4(1), factors));
}

Mesh Mesh::Repeated(int count, vec3 step) const {
  Mesh result;
  for (int i = 0; i < count; ++i) {
    result.Add(At(step * static_cast<float>(i)));
  }
  return result;
}

Mesh Mesh::Around(int count, vec3 axis) const {
  Mesh result;
  for (int i = 0; i < count; ++i) {
    // Four copies stand at 0, 90, 180 and 270 degrees. The axis runs through the origin and must
    // have length 1.
    result.Add(Rotated(glm::angleAxis(glm::two_pi<float>() * i / count, axis)));
  }
  return result;
}

Mesh Mesh::InsideOut() const {
  Mesh result = WithEachCorner(*this, [](Vertex& corner) { corner.Normal = -corner.Normal; });
  ReverseWinding(result);
  return result;
}

Mesh Mesh::Warped(const std::function<vec3(vec3)>& move) const {
  Mesh result = WithEachCorner(*this, [&](Vertex& v) { v.Position = move(v.Position); });
  for (std::size_t first = 0; first < Corners.size(); first += 3) {
    Vertex* v = &result.Corners[first];
    const vec3 area = glm::cross(v[1].Position - v[0].Position, v[2].Position - v[0].Position);
    // A triangle squashed to nothing has no direction of its own, so it keeps its former normal.
    if (glm::length(area) > kLeastDoubleArea) {
      v[0].Normal = v[1].Normal = v[2].Normal = glm::normalize(area);
    }
  }
  return result;
}

Mesh Mesh::Smoothed(float degrees) const {
  std::map<std::array<long, 3>, std::vector<vec3>> normalsAt;
  for (const Vertex& corner : Corners) {
    std::vector<vec3>& normals = normalsAt[CellOf(corner.Position)];
    // Each distinct normal counts once per point, so a flat side made of two triangles weighs no
    // more than one made of a single triangle.
    if (std::ranges::find(normals, corner.Normal) == normals.end()) {
      normals.push_back(corner.Normal);
    }
  }
  const float leastCosine = std::cos(glm::radians(degrees));
  return WithEachCorner(*this, [&](Vertex& corner) {
    vec3 sum(0);
    for (const vec3& normal : normalsAt[CellOf(corner.Position)]) {
      // With 60 degrees the least cosine is 0.5. The sides of a box meet at 90 degrees, cosine 0,
      // so its edges stay sharp.
      sum += glm::dot(normal, corner.Normal) >= leastCosine ? normal : vec3(0);
    }
    corner.Normal = glm::length(sum) > 0 ? glm::normalize(sum) : corner.Normal;
  });
}

Mesh Mesh::Painted(Color color) const {
  return WithEachCorner(*this, [&](Vertex& corner) { corner.Paint = color; });
}

Mesh Mesh::Painted(const std::function<Color(const Vertex&)>& choose) const {
  Mesh result = *this;
  for (std::size_t first = 0; first < Corners.size(); first += 3) {
    Vertex* v = &result.Corners[first];
    // Copies the first corner, so `choose` also sees that corner's normal, colour and `Uv`; only
    // the position is averaged.
    Vertex middle = v[0];
    middle.Position = (v[0].Position + v[1].Position + v[2].Position) / 3.0f;
    v[0].Paint = v[1].Paint = v[2].Paint = choose(middle);
  }
  return result;
}

Mesh Mesh::Grounded(float factor) const {
  const Bounds bounds = Extent();
  // Keeps a level mesh from dividing by zero; all of it then gets `factor`.
  const float height = std::max(bounds.Size().y, 1e-6f);
  return WithEachCorner(*this, [&](Vertex& corner) {
    const float share = (corner.Position.y - bounds.Min.y) / height;
    // With a factor of 0.75, a corner a quarter of the way up is shaded by 0.75 + 0.25 * 0.25 =
    // 0.8125, and the top keeps its colour.
    corner.Paint = corner.Paint.Shade(glm::mix(factor, 1.0f, share));
  });
}

Mesh Mesh::OnBone(int bone) const {
  return WithEachCorner(*this, [&](Vertex& corner) { corner.Bone = bone; });
}

Bounds Mesh::Extent() const {
  // Starts from a real corner, so that the origin is not drawn into the box; an empty mesh gives a
  // box of no size at the origin.
  const vec3 start = Empty() ? vec3(0) : Corners.front().Position;
  Bounds bounds{start, start};
  for (const Vertex& corner : Corners) {
    bounds.Min = glm::min(bounds.Min, corner.Position);
    bounds.Max = glm::max(bounds.Max, corner.Position);
  }
  return bounds;
}

Mesh Join(std::initializer_list<Mesh> parts) {
  Mesh result;
  for (const Mesh& part : parts) {
    result.Add(part);
  }
  return result;
}

}  // namespace assetgen
