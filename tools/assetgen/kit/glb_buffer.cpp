/*
 * Turns meshes and plain arrays into glTF accessors over one shared byte buffer. `AddTriangles`
 * welds equal corners, then sends indices and each vertex attribute through `Add` to `AddBytes`,
 * which records an accessor, and on to `AddView`, which appends the bytes. What is returned is an
 * index into the document's lists, so the data must be added before anything can refer to it. The
 * change from engine space to glTF's mirrored x, and from sRGB to linear colour, happens here as
 * the attributes are copied out.
 */
#include "assetgen/kit/glb_buffer.h"

#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <string_view>
#include <unordered_map>

namespace assetgen {
namespace {

struct Indexed {
  std::vector<Vertex> Vertices;
  std::vector<std::uint32_t> Indices;
};

// Also reverses each triangle, which the mirroring of x would otherwise turn inside out.
Indexed Weld(const Mesh& mesh) {
  Indexed result;
  std::unordered_map<std::string_view, std::uint32_t> known(mesh.Corners.size());
  for (std::size_t first = 0; first < mesh.Corners.size(); first += 3) {
    for (const std::size_t offset : {0, 2, 1}) {
      const Vertex& corner = mesh.Corners[first + offset];
      // Corners are compared byte by byte, so 0 and -0 count as different. The key views the
      // mesh's own corner, which stays put, and not the copy in `result.Vertices`, which moves as
      // that vector grows.
      const std::string_view bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
      // A new corner takes the next free index. A quad split into a, b, c and a, c, d gives the
      // vertices a, c, b, d and the indices 0, 1, 2, 0, 3, 1.
      const auto [entry, isNew] = known.try_emplace(bytes, result.Vertices.size());
      if (isNew) {
        result.Vertices.push_back(corner);
      }
      result.Indices.push_back(entry->second);
    }
  }
  return result;
}

bool IsFlatShaded(const Mesh& mesh) {
  for (std::size_t i = 0; i < mesh.Corners.size(); ++i) {
    // `i - i % 3` is the first corner of the same triangle: corner 7 is compared with corner 6.
    if (mesh.Corners[i].Normal != mesh.Corners[i - i % 3].Normal) {
      return false;
    }
  }
  return true;
}

// With the normals zeroed, corners that differ in nothing else become equal bytes and weld. glTF
// has the reader work out flat normals when none are given.
Mesh WithoutNormals(Mesh mesh) {
  for (Vertex& corner : mesh.Corners) {
    corner.Normal = vec3(0);
  }
  return mesh;
}

// glTF takes vertex colours as linear values. Alpha passes through unchanged.
glm::vec4 Linear(Color color) {
  return glm::convertSRGBToLinear(glm::vec4(color.R, color.G, color.B, color.A));
}

}  // namespace

GlbBuffer::GlbBuffer(tinygltf::Model& document) : _document(document) {}

int GlbBuffer::AddView(std::span<const std::byte> bytes, int target) {
  // Creates the buffer on the first call and changes nothing on later ones.
  _document.buffers.resize(1);
  std::vector<unsigned char>& data = _document.buffers[0].data;
  tinygltf::BufferView& view = _document.bufferViews.emplace_back();
  view.buffer = 0;
  view.byteOffset = data.size();
  view.byteLength = bytes.size();
  view.target = target;
  // Pads to a multiple of four so that the next view starts aligned: 5 bytes take up 8, while
  // `byteLength` stays 5.
  data.resize(data.size() + (bytes.size() + 3) / 4 * 4);
  std::memcpy(data.data() + view.byteOffset, bytes.data(), bytes.size());
  return static_cast<int>(_document.bufferViews.size()) - 1;
}

int GlbBuffer::AddBytes(std::span<const std::byte> bytes, std::size_t count, int type,
                        int component, int target) {
  tinygltf::Accessor& accessor = _document.accessors.emplace_back();
  accessor.bufferView = AddView(bytes, target);
  accessor.componentType = component;
  accessor.type = type;
  accessor.count = count;
  return static_cast<int>(_document.accessors.size()) - 1;
}

int GlbBuffer::AddTimes(const std::vector<float>& seconds) {
  const int index = Add(seconds, TINYGLTF_TYPE_SCALAR);
  // glTF requires the range of key times. First and last are the range only because the times
  // ascend, and there must be at least one.
  _document.accessors[index].minValues = {seconds.front()};
  _document.accessors[index].maxValues = {seconds.back()};
  return index;
}

int GlbBuffer::AddIndices(const std::vector<std::uint32_t>& indices, std::size_t vertexCount) {
  constexpr int kTarget = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
  // With 65535 vertices the highest index is 65534, which still fits in 16 bits and keeps clear of
  // 65535, a value glTF reserves.
  if (vertexCount > UINT16_MAX) {
    return Add(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, kTarget);
  }
  const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
  return Add(narrow, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, kTarget);
}

template <typename Read>
int GlbBuffer::AddAttribute(const std::vector<Vertex>& vertices, int type, Read read,
                            int component) {
  std::vector<decltype(read(vertices[0]))> values(vertices.size());
  std::ranges::transform(vertices, values.begin(), read);
  return Add(values, type, component, TINYGLTF_TARGET_ARRAY_BUFFER);
}

tinygltf::Primitive GlbBuffer::AddTriangles(const Mesh& mesh, bool skinned) {
  const bool flat = IsFlatShaded(mesh);
  const auto [vertices, indices] = Weld(flat ? WithoutNormals(mesh) : mesh);
  tinygltf::Primitive primitive;
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  primitive.indices = AddIndices(indices, vertices.size());

  auto& attributes = primitive.attributes;
  attributes["POSITION"] = AddAttribute(vertices, TINYGLTF_TYPE_VEC3,
                                        [](const Vertex& v) { return MirrorX(v.Position); });
  const auto [min, max] = mesh.Extent();
  // `back()` is the position accessor only until the next attribute is added. Mirroring swaps the
  // ends of x: 1 to 3 becomes -3 to -1.
  _document.accessors.back().minValues = {-max.x, min.y, min.z};
  _document.accessors.back().maxValues = {-min.x, max.y, max.z};
  if (!flat) {
    attributes["NORMAL"] = AddAttribute(vertices, TINYGLTF_TYPE_VEC3,
                                        [](const Vertex& v) { return MirrorX(v.Normal); });
  }
  attributes["COLOR_0"] =
      AddAttribute(vertices, TINYGLTF_TYPE_VEC4, [](const Vertex& v) { return Linear(v.Paint); });
  if (std::ranges::any_of(vertices, [](const Vertex& v) { return v.Uv != vec2(0); })) {
    attributes["TEXCOORD_0"] =
        AddAttribute(vertices, TINYGLTF_TYPE_VEC2, [](const Vertex& v) { return v.Uv; });
  }
  if (skinned) {
    // Each vertex follows one bone with full weight. The joint is stored in a byte, so `Bone` must
    // lie between 0 and 255.
    attributes["JOINTS_0"] = AddAttribute(
        vertices, TINYGLTF_TYPE_VEC4, [](const Vertex& v) { return glm::u8vec4(v.Bone, 0, 0, 0); },
        TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    attributes["WEIGHTS_0"] = AddAttribute(vertices, TINYGLTF_TYPE_VEC4,
                                           [](const Vertex&) { return glm::vec4(1, 0, 0, 0); });
  }
  return primitive;
}

}  // namespace assetgen
