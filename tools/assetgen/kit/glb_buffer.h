#pragma once

#include <tiny_gltf.h>

#include <vector>

#include "assetgen/kit/mesh.h"

namespace assetgen {

// Between engine space and glTF's: the same step leads either way.
inline vec3 MirrorX(vec3 v) {
  return {-v.x, v.y, v.z};
}
inline glm::vec4 MirrorX(quat q) {
  return {q.x, -q.y, -q.z, q.w};
}

// Packs arrays into a glTF document's one buffer.
class GlbBuffer {
 public:
  explicit GlbBuffer(tinygltf::Model& document);

  // Returns the accessor's index. `type` is a TINYGLTF_TYPE.
  template <typename Element>
  int Add(const std::vector<Element>& elements, int type,
          int component = TINYGLTF_COMPONENT_TYPE_FLOAT, int target = 0) {
    return AddBytes(std::as_bytes(std::span(elements)), elements.size(), type, component, target);
  }
  // Returns the buffer view's index.
  int AddView(std::span<const std::byte> bytes, int target = 0);
  int AddTimes(const std::vector<float>& seconds);
  // Equal corners become one vertex. A wholly flat-shaded mesh gets no normals, and so shares more.
  tinygltf::Primitive AddTriangles(const Mesh& mesh, bool skinned);

 private:
  int AddBytes(std::span<const std::byte> bytes, std::size_t count, int type, int component,
               int target);
  int AddIndices(const std::vector<std::uint32_t>& indices, std::size_t vertexCount);
  template <typename Read>
  int AddAttribute(const std::vector<Vertex>& vertices, int type, Read read,
                   int component = TINYGLTF_COMPONENT_TYPE_FLOAT);

  tinygltf::Model& _document;
};

}  // namespace assetgen
