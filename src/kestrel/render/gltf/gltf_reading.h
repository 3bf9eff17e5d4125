#pragma once

// Private to the glTF loader. Everything here throws on data that is out of range.

#include <tiny_gltf.h>

#include "kestrel/render/model.h"

namespace kestrel::gltf {

using Materials = std::vector<std::shared_ptr<const Material>>;

// Multiplies a point or a direction to take it between glTF's right-handed space and ours.
inline const glm::vec3 kMirror(-1, 1, 1);
// The same for a rotation as (x, y, z, w).
inline const glm::vec4 kMirrorRotation(1, -1, -1, 1);

void Require(bool condition, const char* fault);
// Colours are linear in the file.
glm::vec3 ToDisplayColor(glm::vec3 linear);

// Each element of an accessor; the components that it lacks are those of (0, 0, 0, 1).
std::vector<glm::vec4> ReadVectors(const tinygltf::Model& file, int accessor);
std::vector<glm::mat4> ReadMatrices(const tinygltf::Model& file, int accessor);
std::vector<uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);

Extras ReadExtras(const tinygltf::Value& extras);
// Their pictures are decoded when first drawn; an error then names `source`.
Materials ReadMaterials(const tinygltf::Model& file, const std::string& source);
std::shared_ptr<const Skin> ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& skin);
std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh,
                               const Materials& materials, std::shared_ptr<const Skin> skin);

}  // namespace kestrel::gltf
