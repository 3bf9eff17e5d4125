#pragma once

#include <list>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "assetgen/kit/mesh.h"

namespace assetgen {

// How a surface is drawn; its colour comes from the vertices. Materials are told apart by name.
struct Material {
  std::string Name = "Painted";
  bool Unlit = false;
  bool Translucent = false;
  bool DoubleSided = false;
  // Adds light to what is behind it.
  bool Additive = false;
  bool Fogged = true;
  // The bytes of a PNG file, which tints the vertices by their `Uv`; empty for none.
  std::string Texture;
};

struct Surface {
  Mesh Triangles;
  Material Look;
};

// A vector is written as three numbers, and stays in engine space.
using Extra = std::variant<bool, int, double, std::string, vec3>;

struct Node {
  std::string Name;
  vec3 Position{0};
  quat Rotation{1, 0, 0, 0};
  vec3 Scale{1};
  std::vector<Surface> Surfaces;
  // The surfaces are in the model's space and follow the model's `Bones`.
  bool Skinned = false;
  std::map<std::string, Extra> Extras;
  std::list<Node> Children;

  // Adds a child; the reference stays valid while more are added.
  Node& Add(std::string name, vec3 position = vec3(0), quat rotation = {1, 0, 0, 0});
  // Adds triangles to this node's surface of that material.
  Node& Draw(const Mesh& mesh, const Material& material = {});
  // The first node of that name at or below this one; throws if there is none.
  Node& Find(std::string_view name);

  mat4 LocalMatrix() const;
  // Every triangle at or below this node, in its parent's space.
  Mesh Flattened() const;
};

template <typename Value>
struct Key {
  float Seconds = 0;
  Value At;
};

// What one clip does to one node, in its parent's space. Keys are joined linearly.
struct Track {
  std::string NodeName;
  std::vector<Key<vec3>> Positions;
  std::vector<Key<quat>> Rotations;
  std::vector<Key<vec3>> Scales;
};

struct Clip {
  std::string Name;
  std::vector<Track> Tracks;
};

// What one glTF file holds. `Root` is the scene's only top node.
struct Model {
  Node Root;
  // The names of the nodes that skinned surfaces follow, bound as they stand in the tree.
  std::vector<std::string> Bones;
  std::vector<Clip> Clips;
  // Written although no surface here uses them, for the game to put on other models.
  std::vector<Material> SpareMaterials;
};

// The bytes of a standard, right-handed .glb file: x is mirrored on the way.
std::string EncodeGlb(const Model& model);

}  // namespace assetgen
