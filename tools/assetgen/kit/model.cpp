/*
 * Builds the node tree, looks nodes up by name and flattens the tree into one mesh. Lookup goes
 * depth first, a parent before its children, so the earliest node wins where names repeat.
 */
#include "assetgen/kit/model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace assetgen {
namespace {

Node* Search(Node& node, std::string_view name) {
  if (node.Name == name) {
    return &node;
  }
  for (Node& child : node.Children) {
    if (Node* found = Search(child, name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

Node& Node::Add(std::string name, vec3 position, quat rotation) {
  return Children.emplace_back(Node{std::move(name), position, rotation});
}

Node& Node::Draw(const Mesh& mesh, const Material& material) {
  // Only the name is compared, so the surface keeps the settings it was first drawn with.
  const auto same = std::ranges::find_if(
      Surfaces, [&](const Surface& surface) { return surface.Look.Name == material.Name; });
  if (same != Surfaces.end()) {
    same->Triangles.Add(mesh);
  } else if (!mesh.Empty()) {
    Surfaces.push_back({mesh, material});
  }
  return *this;
}

Node& Node::Find(std::string_view name) {
  if (Node* found = Search(*this, name)) {
    return *found;
  }
  throw std::runtime_error(Name + " has no node " + std::string(name));
}

mat4 Node::LocalMatrix() const {
  // Applies scale first, then rotation, then position.
  return glm::translate(mat4(1), Position) * glm::mat4_cast(Rotation) * glm::scale(mat4(1), Scale);
}

Mesh Node::Flattened() const {
  Mesh mesh;
  for (const Surface& surface : Surfaces) {
    mesh.Add(surface.Triangles);
  }
  for (const Node& child : Children) {
    mesh.Add(child.Flattened());
  }
  // Children come back already in this node's space, so one transform carries everything into the
  // parent's.
  return mesh.Transformed(LocalMatrix());
}

}  // namespace assetgen
