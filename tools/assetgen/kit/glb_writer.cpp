/*
 * Converts a `Model` into the bytes of a binary glTF file. The writer's constructor fills a
 * tinygltf document: first the node tree with its meshes and the materials they use, then the
 * skin, the spare materials and the clips, and `Bytes` serializes the result. Skin and clips refer
 * to nodes by name, so the tree has to be complete before them. Bulk data goes through one
 * `GlbBuffer`, while nodes, extras and materials are written straight into the document.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>

#include "assetgen/kit/glb_buffer.h"
#include "assetgen/kit/model.h"

namespace assetgen {
namespace {

using tinygltf::Value;

constexpr char kUnlitExtension[] = "KHR_materials_unlit";

// Takes the plain kinds of `Extra`; a `vec3` prefers the overload below, which is not a template.
template <typename Plain>
Value ToValue(const Plain& value) {
  return Value(value);
}

Value ToValue(const vec3& v) {
  return Value(Value::Array{Value(double{v.x}), Value(double{v.y}), Value(double{v.z})});
}

Value ToObject(const std::map<std::string, Extra>& extras) {
  Value::Object object;
  for (const auto& [name, extra] : extras) {
    object[name] = std::visit([](const auto& value) { return ToValue(value); }, extra);
  }
  return extras.empty() ? Value() : Value(std::move(object));
}

// Scale is copied as it is, because mirroring x changes no length along a node's own axes.
tinygltf::Node Describe(const Node& node) {
  const vec3 position = MirrorX(node.Position);
  const glm::vec4 rotation = MirrorX(node.Rotation);
  tinygltf::Node result;
  result.name = node.Name;
  result.translation = {position.x, position.y, position.z};
  result.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
  result.scale = {node.Scale.x, node.Scale.y, node.Scale.z};
  result.extras = ToObject(node.Extras);
  return result;
}

class GlbWriter {
 public:
  explicit GlbWriter(const Model& model) {
    _document.asset.version = "2.0";
    _document.asset.generator = "Ringfall assetgen";
    _document.defaultScene = 0;
    _document.scenes.emplace_back().nodes = {AddNode(model.Root, mat4(1))};
    if (!model.Bones.empty()) {
      AddSkin(model.Bones);
    }
    for (const Material& material : model.SpareMaterials) {
      AddMaterial(material);
    }
    for (const Clip& clip : model.Clips) {
      AddClip(clip);
    }
  }

  std::string Bytes() const {
    std::ostringstream stream;
    // The two flags turn pretty printing off and binary output on.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&_document, stream, false, true);
    return std::move(stream).str();
  }

 private:
  // Writes a node before its children, so the root is node 0 and `_toModel` keeps the same order
  // as the document's nodes. Nodes are reached by index after the push, because each recursive
  // call can grow the vector and would leave a reference dangling.
  int AddNode(const Node& node, const mat4& parent) {
    const int index = static_cast<int>(_document.nodes.size());
    const mat4 toModel = parent * node.LocalMatrix();
    _document.nodes.push_back(Describe(node));
    _toModel.push_back(toModel);
    if (!node.Surfaces.empty()) {
      _document.nodes[index].mesh = AddMesh(node);
      // The model has at most one skin, which `AddSkin` adds later as number 0; -1 means none.
      _document.nodes[index].skin = node.Skinned ? 0 : -1;
    }
    for (const Node& child : node.Children) {
      const int childIndex = AddNode(child, toModel);
      _document.nodes[index].children.push_back(childIndex);
    }
    return index;
  }

  int AddMesh(const Node& node) {
    tinygltf::Mesh& mesh = _document.meshes.emplace_back();
    mesh.name = node.Name;
    for (const Surface& surface : node.Surfaces) {
      mesh.primitives.push_back(_buffer.AddTriangles(surface.Triangles, node.Skinned));
      mesh.primitives.back().material = MaterialIndex(surface.Look);
    }
    return static_cast<int>(_document.meshes.size()) - 1;
  }

  // The first material written under a name serves every later surface of that name, whatever its
  // other settings. When none is found, `index` equals the old size, which is where `AddMaterial`
  // puts the new one.
  int MaterialIndex(const Material& material) {
    auto& all = _document.materials;
    const long index =
        std::ranges::find(all, material.Name, &tinygltf::Material::name) - all.begin();
    if (index == std::ssize(all)) {
      AddMaterial(material);
    }
    return static_cast<int>(index);
  }

  void AddMaterial(const Material& material) {
    tinygltf::Material& result = _document.materials.emplace_back();
    result.name = material.Name;
    result.emissiveFactor = {0, 0, 0};
    // glTF's default is fully metallic, so zero has to be written out.
    result.pbrMetallicRoughness.metallicFactor = 0;
    // glTF has no additive mode, so additive materials are written as blended and the `additive`
    // extra tells them apart.
    result.alphaMode = material.Translucent || material.Additive ? "BLEND" : "OPAQUE";
    result.doubleSided = material.DoubleSided;
    result.extras = ToObject({{"additive", material.Additive}, {"fog", material.Fogged}});
    if (!material.Texture.empty()) {
      result.pbrMetallicRoughness.baseColorTexture.index = AddTexture(material.Texture);
    }
    if (material.Unlit) {
      result.extensions[kUnlitExtension] = Value(Value::Object{});
      // Assigned rather than appended, so that several unlit materials still list the extension
      // once.
      _document.extensionsUsed = {kUnlitExtension};
    }
  }

  int AddTexture(std::string_view png) {
    tinygltf::Image& image = _document.images.emplace_back();
    image.mimeType = "image/png";
    image.bufferView = _buffer.AddView(std::as_bytes(std::span(png)));
    tinygltf::Sampler& sampler = _document.samplers.emplace_back();
    sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR;
    sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
    sampler.wrapS = sampler.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    const int index = static_cast<int>(_document.textures.size());
    tinygltf::Texture& texture = _document.textures.emplace_back();
    // Image, sampler and texture are added together, one of each per call, so a single index is
    // right for all three lists.
    texture.source = texture.sampler = index;
    return index;
  }

  int NodeIndex(const std::string& name) const {
    const auto found = std::ranges::find(_document.nodes, name, &tinygltf::Node::name);
    if (found == _document.nodes.end()) {
      throw std::runtime_error(_document.nodes[0].name + " has no node " + name);
    }
    return static_cast<int>(found - _document.nodes.begin());
  }

  // Joints are written in the order of `bones`, which is what lets a vertex's `Bone` serve as its
  // joint number.
  void AddSkin(const std::vector<std::string>& bones) {
    const mat4 mirror = glm::scale(mat4(1), {-1, 1, 1});
    tinygltf::Skin& skin = _document.skins.emplace_back();
    std::vector<mat4> inverseBinds;
    for (const std::string& bone : bones) {
      skin.joints.push_back(NodeIndex(bone));
      // Mirroring on both sides restates an engine-space matrix in glTF space, since the mirror is
      // its own inverse. For a bone at x = 2 the inverse moves by -2 and the result by +2, which
      // fits the bone's written place at x = -2.
      inverseBinds.push_back(mirror * glm::inverse(_toModel[skin.joints.back()]) * mirror);
    }
    skin.inverseBindMatrices = _buffer.Add(inverseBinds, TINYGLTF_TYPE_MAT4);
  }

  void AddClip(const Clip& clip) {
    _document.animations.emplace_back().name = clip.Name;
    for (const Track& track : clip.Tracks) {
      const int node = NodeIndex(track.NodeName);
      AddChannel(node, "translation", track.Positions, [](vec3 v) { return MirrorX(v); });
      AddChannel(node, "rotation", track.Rotations, [](quat q) { return MirrorX(q); });
      AddChannel(node, "scale", track.Scales, [](vec3 v) { return v; });
    }
  }

  template <typename Held, typename Convert>
  void AddChannel(int node, const char* path, const std::vector<Key<Held>>& keys, Convert convert) {
    // Without a channel the node keeps its own value for that path, and `AddTimes` is spared an
    // empty list.
    if (keys.empty()) {
      return;
    }
    std::vector<float> times;
    // The converted type can differ from `Held`: a quat becomes a `vec4` in x, y, z, w order, as
    // glTF stores rotations.
    std::vector<decltype(convert(keys[0].At))> values;
    for (const Key<Held>& key : keys) {
      times.push_back(key.Seconds);
      values.push_back(convert(key.At));
    }
    tinygltf::Animation& animation = _document.animations.back();
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    channel.sampler = static_cast<int>(animation.samplers.size());
    channel.target_node = node;
    channel.target_path = path;
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    sampler.input = _buffer.AddTimes(times);
    sampler.output =
        _buffer.Add(values, std::is_same_v<Held, quat> ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
  }

  // `_buffer` refers to this very member, so a copied writer would go on writing into the document
  // of the first.
  tinygltf::Model _document;
  GlbBuffer _buffer{_document};
  // For each node written, where it stands in the model.
  std::vector<mat4> _toModel;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
  return GlbWriter(model).Bytes();
}

}  // namespace assetgen
