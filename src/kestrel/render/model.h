#pragma once

#include <array>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <variant>

#include "kestrel/render/mesh.h"

namespace kestrel {

// The application's own values on a glTF node or material. A value of another type counts as
// missing.
struct Extras {
  using Value = std::variant<bool, float, std::string, std::vector<float>>;

  bool Has(std::string_view key) const { return Values.contains(key); }
  bool Flag(std::string_view key, bool fallback = false) const;
  float Number(std::string_view key, float fallback = 0) const;
  std::string Text(std::string_view key) const;
  std::vector<float> Numbers(std::string_view key) const;

  std::map<std::string, Value, std::less<>> Values;
};

// A transform relative to the parent.
struct NodePose {
  glm::mat4 Matrix() const;

  glm::vec3 Position{0};
  glm::quat Rotation{1, 0, 0, 0};
  glm::vec3 Scale{1};
};

struct ModelNode {
  std::string Name;
  int Parent = -1;  // Into the model's nodes, where it comes before its children; -1 for a root.
  NodePose Rest;
  glm::mat4 ToModel{1};  // From this node's space to the model's, at rest.
  std::shared_ptr<const Mesh> Shape;
  Extras Properties;
};

enum class EChannelTarget { Position, Rotation, Scale };

// The keys of one property of one node.
struct ClipChannel {
  int Node = 0;
  EChannelTarget Target = EChannelTarget::Position;
  bool Stepped = false;
  std::vector<float> Times;       // Seconds, ascending, never empty.
  std::vector<glm::vec4> Values;  // One for each time; a rotation is (x, y, z, w).
};

struct Clip {
  std::string Name;
  float Duration = 0;  // Seconds.
  std::vector<ClipChannel> Channels;
};

// A glTF file in engine space. Nodes named "<name>_LOD1", "<name>_LOD2"... are left without a
// shape: theirs become the simpler meshes of the sibling "<name>".
struct Model {
  static constexpr std::array kExtensions{".glb", ".gltf"};
  // Throws, naming the file, when it is missing or damaged.
  static std::shared_ptr<Model> LoadFile(const std::filesystem::path& file);

  // Each gives the first of that name, or none.
  const ModelNode* FindNode(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;
  std::shared_ptr<const Mesh> FindMesh(std::string_view nodeName) const;
  std::shared_ptr<const Material> FindMaterial(std::string_view name) const;

  // Round every shape at rest.
  Aabb Bounds() const;

  std::string Name;  // The file's, without its extension.
  std::vector<ModelNode> Nodes;
  std::vector<std::shared_ptr<const Material>> Materials;
  std::vector<Clip> Clips;
};

}  // namespace kestrel
