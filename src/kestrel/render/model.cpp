/*
 * Looks up extras, nodes, clips, meshes and materials of a loaded model, and works out pose
 * matrices and bounds. Searches by name are linear and stop at the first match. Plain pointers
 * returned lead into the model's own vectors, so they last only while those stay unchanged.
 */
#include "kestrel/render/model.h"

#include <algorithm>
#include <optional>

namespace kestrel {
namespace {

template <typename T>
T ValueOr(const Extras& extras, std::string_view key, T fallback) {
  const auto found = extras.Values.find(key);
  // get_if gives null unless the variant holds exactly T, which is the type of the caller's
  // fallback.
  const T* value = found == extras.Values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

template <typename T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::Name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

bool Extras::Flag(std::string_view key, bool fallback) const {
  return ValueOr(*this, key, fallback);
}

float Extras::Number(std::string_view key, float fallback) const {
  return ValueOr(*this, key, fallback);
}

std::string Extras::Text(std::string_view key) const {
  return ValueOr(*this, key, std::string());
}

std::vector<float> Extras::Numbers(std::string_view key) const {
  return ValueOr(*this, key, std::vector<float>());
}

glm::mat4 NodePose::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(Rotation);
  // Scaling the rotation's columns makes scale act first, then rotation, then position: with no
  // rotation, scale 2 on x and position (5, 0, 0), the point (1, 0, 0) goes to (7, 0, 0).
  return {glm::vec4(axes[0] * Scale.x, 0), glm::vec4(axes[1] * Scale.y, 0),
          glm::vec4(axes[2] * Scale.z, 0), glm::vec4(Position, 1)};
}

const ModelNode* Model::FindNode(std::string_view name) const {
  return FindNamed(Nodes, name);
}

const Clip* Model::FindClip(std::string_view name) const {
  return FindNamed(Clips, name);
}

std::shared_ptr<const Mesh> Model::FindMesh(std::string_view nodeName) const {
  const ModelNode* node = FindNode(nodeName);
  return node ? node->Shape : nullptr;
}

std::shared_ptr<const Material> Model::FindMaterial(std::string_view name) const {
  const auto found = std::ranges::find(Materials, name, &Material::Name);
  return found == Materials.end() ? nullptr : *found;
}

Aabb Model::Bounds() const {
  std::optional<Aabb> bounds;
  for (const ModelNode& node : Nodes) {
    if (node.Shape) {
      const Aabb box = node.Shape->Bounds.Transformed(node.ToModel);
      // The first box is taken as it is, so the default Aabb cannot widen the result.
      bounds = bounds ? bounds->Joined(box) : box;
    }
  }
  return bounds.value_or(Aabb{});
}

}  // namespace kestrel
