/*
 * Builds engine meshes and skins from glTF ones. `ReadMesh` feeds each primitive to a
 * `MeshReader`, which appends its vertices and triangles to shared arrays and records a part for
 * its material; then the skin is attached and the bounds are fitted. Positions, normals and bind
 * matrices are mirrored into engine space on the way, and triangles are rewound to match.
 * Attribute arrays stay either empty or as long as the positions.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

#include "kestrel/render/gltf/gltf_reading.h"

namespace kestrel::gltf {
namespace {

glm::u8vec4 ToBytes(glm::vec4 value) {
  // Clamped first, as a float outside a byte's range has no defined conversion. A joint index
  // above 255 becomes 255, which `AttachSkin` still refuses, since no skin has that many joints.
  return glm::round(glm::clamp(value, 0.f, 255.f));
}

glm::vec3 ToEngineSpace(glm::vec4 vector) {
  return glm::vec3(vector) * kMirror;
}

Rgba8 ToColor(glm::vec4 linear) {
  return ToBytes(glm::vec4(ToDisplayColor(linear), linear.a) * 255.f);
}

// Rounding must not change the sum, or the vertex would drift as it is scaled by it.
glm::u8vec4 ToWeights(glm::vec4 weights) {
  glm::u8vec4 bytes = ToBytes(weights * 255.f);
  // The largest weight takes the correction, where it shows least. Weights of (0.5, 0.5, 0, 0)
  // round to 128 + 128 = 256, so the first drops to 127. All-zero weights end as (255, 0, 0, 0).
  const auto largest = std::max_element(&bytes[0], &bytes[0] + 4);
  *largest += 255 - (bytes.x + bytes.y + bytes.z + bytes.w);
  return bytes;
}

// Joins the primitives of one glTF mesh.
class MeshReader {
 public:
  MeshReader(const tinygltf::Model& file, Mesh& mesh) : _file(file), _mesh(mesh) {}

  void Add(const tinygltf::Primitive& primitive, std::shared_ptr<const Material> material) {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangle lists are supported");
    // Primitives that name the same accessors as the one before differ only in indices and
    // material, so they reuse its vertices.
    if (primitive.attributes != _attributes) {
      AddVertices(primitive);
    }
    const auto firstIndex = static_cast<uint32_t>(_mesh.Indices.size());
    AddTriangles(primitive);
    const auto count = static_cast<uint32_t>(_mesh.Indices.size()) - firstIndex;
    _mesh.Parts.push_back({firstIndex, count, std::move(material)});
  }

 private:
  void AddVertices(const tinygltf::Primitive& primitive) {
    _attributes = primitive.attributes;
    _firstVertex = _mesh.Positions.size();
    // Positions go first: `AddAttribute` pads the other arrays to their length.
    for (const glm::vec4& position : ReadVectors(_file, _attributes.at("POSITION"))) {
      _mesh.Positions.push_back(ToEngineSpace(position));
    }
    AddAttribute("NORMAL", _mesh.Normals, {0, 1, 0}, ToEngineSpace);
    AddAttribute("TEXCOORD_0", _mesh.Uvs, {}, [](glm::vec4 uv) { return glm::vec2(uv); });
    AddAttribute("COLOR_0", _mesh.Colors, Rgba8(255), ToColor);
    AddAttribute("JOINTS_0", _mesh.Joints, {}, ToBytes);
    AddAttribute("WEIGHTS_0", _mesh.Weights, {255, 0, 0, 0}, ToWeights);
  }

  // `fill` goes to the vertices of those primitives that lack an attribute which others have.
  template <typename T, typename Convert>
  void AddAttribute(const std::string& name, std::vector<T>& values, T fill, Convert convert) {
    if (const auto found = _attributes.find(name); found != _attributes.end()) {
      // Catches up on earlier primitives without this attribute. If the first brought 100 vertices
      // without colours and this one brings 50 with them, 100 fills go in before the 50. An
      // attribute that no primitive has stays empty.
      values.resize(_firstVertex, fill);
      for (const glm::vec4& value : ReadVectors(_file, found->second)) {
        values.push_back(convert(value));
      }
    }
    if (!values.empty()) {
      values.resize(_mesh.Positions.size(), fill);
    }
  }

  void AddTriangles(const tinygltf::Primitive& primitive) {
    const size_t vertexCount = _mesh.Positions.size() - _firstVertex;
    // A primitive without indices uses its vertices in order.
    std::vector<uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) {
      indices = ReadIndices(_file, primitive.indices);
    }
    // One or two indices left over at the end are dropped: 8 indices make 2 triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      // Mirroring turns a triangle over, and swapping two corners turns it back.
      for (const uint32_t index : {indices[i], indices[i + 2], indices[i + 1]}) {
        // Checked against this primitive's own vertices, before the shift to their place in the
        // joined arrays.
        Require(index < vertexCount, "an index is out of range");
        _mesh.Indices.push_back(static_cast<uint32_t>(_firstVertex + index));
      }
    }
  }

  const tinygltf::Model& _file;
  Mesh& _mesh;
  std::map<std::string, int> _attributes;  // Of the last primitive, whose vertices may be shared.
  size_t _firstVertex = 0;
};

void AttachSkin(Mesh& mesh, std::shared_ptr<const Skin> skin) {
  Require(!mesh.Joints.empty() && !mesh.Weights.empty(), "a skinned mesh has no weights");
  // All four joints of a vertex are checked, even those with no weight.
  for (const glm::u8vec4& joints : mesh.Joints) {
    Require(std::max({joints.x, joints.y, joints.z, joints.w}) < skin->JointNames.size(),
            "a joint is out of range");
  }
  mesh.Rig = std::move(skin);
}

}  // namespace

std::shared_ptr<const Skin> ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& source) {
  Require(source.joints.size() <= Skin::kMaxJoints, "a skin has too many joints");
  auto skin = std::make_shared<Skin>();
  for (const int joint : source.joints) {
    skin->JointNames.push_back(file.nodes.at(joint).name);
  }
  if (source.inverseBindMatrices >= 0) {
    const glm::mat4 mirror = glm::scale(glm::mat4(1), kMirror);
    for (const glm::mat4& matrix : ReadMatrices(file, source.inverseBindMatrices)) {
      // Goes from engine space to glTF's, applies the matrix and comes back; the mirror is its own
      // inverse. A translation of (2, 0, 0) becomes (-2, 0, 0).
      skin->InverseBinds.push_back(mirror * matrix * mirror);
    }
  }
  // Keeps one matrix for each joint: missing ones become the identity, surplus ones are cut off.
  skin->InverseBinds.resize(source.joints.size(), glm::mat4(1));
  return skin;
}

std::shared_ptr<Mesh> ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source,
                               const Materials& materials, std::shared_ptr<const Skin> skin) {
  auto mesh = std::make_shared<Mesh>();
  mesh->Name = source.name;
  MeshReader reader(file, *mesh);
  for (const tinygltf::Primitive& primitive : source.primitives) {
    reader.Add(primitive, primitive.material < 0 ? std::make_shared<const Material>()
                                                 : materials.at(primitive.material));
  }
  if (skin) {
    AttachSkin(*mesh, std::move(skin));
  }
  // Meshes stay in memory for as long as they are drawn: give back what growing them left over.
  mesh->Positions.shrink_to_fit();
  mesh->Normals.shrink_to_fit();
  mesh->Uvs.shrink_to_fit();
  mesh->Colors.shrink_to_fit();
  mesh->Joints.shrink_to_fit();
  mesh->Weights.shrink_to_fit();
  mesh->Indices.shrink_to_fit();
  mesh->FitBounds();
  return mesh;
}

}  // namespace kestrel::gltf
