#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kestrel/render/material.h"
#include "kestrel/render/picture.h"

namespace kestrel {

// A box along the axes.
struct Aabb {
  glm::vec3 Center() const { return (Min + Max) * 0.5f; }
  glm::vec3 Extents() const { return (Max - Min) * 0.5f; }
  // Zero inside.
  float DistanceTo(glm::vec3 point) const;
  // The smallest box round this one once it is transformed.
  Aabb Transformed(const glm::mat4& matrix) const;
  Aabb Joined(const Aabb& other) const;

  glm::vec3 Min{0};
  glm::vec3 Max{0};
};

// A run of a mesh's indices that is drawn with one material.
struct MeshPart {
  uint32_t FirstIndex = 0;
  uint32_t IndexCount = 0;
  std::shared_ptr<const Material> Surface;
};

// The bones that bend a mesh. They are found by name, so that meshes can be swapped on a rig.
struct Skin {
  static constexpr size_t kMaxJoints = 48;

  std::vector<std::string> JointNames;
  std::vector<glm::mat4> InverseBinds;
};

// Triangles in engine space; cross(b - a, c - a) points out of a triangle's front. Each attribute
// is empty or as long as `Positions`. Never changed once it has been drawn.
struct Mesh {
  // Sets `Bounds` from the positions.
  void FitBounds();

  std::string Name;
  std::vector<glm::vec3> Positions;
  std::vector<glm::vec3> Normals;  // None shades every triangle flat.
  std::vector<glm::vec2> Uvs;
  std::vector<Rgba8> Colors;
  std::vector<glm::u8vec4> Joints;   // Into the skin's joints.
  std::vector<glm::u8vec4> Weights;  // Sum to 255.
  std::vector<uint32_t> Indices;
  std::vector<MeshPart> Parts;
  Aabb Bounds;
  std::shared_ptr<const Skin> Rig;

  // A simpler mesh, drawn instead from `SimplerFrom` metres on. It may have one in turn.
  std::shared_ptr<const Mesh> Simpler;
  float SimplerFrom = 0;
};

}  // namespace kestrel
