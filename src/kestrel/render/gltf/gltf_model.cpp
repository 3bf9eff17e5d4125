/*
 * Loads a glTF file into a `Model`: `Parse` reads the file and `ModelReader` converts it.
 * Materials and skins come first because meshes need them, then the node tree, then the levels of
 * detail, which are found among the finished nodes, and last the clips, whose channels refer to
 * nodes by their place in the model. Any failure on the way surfaces from `LoadFile` as one error
 * that names the file.
 */
#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <stdexcept>

#include "kestrel/render/gltf/gltf_reading.h"

namespace kestrel {
namespace gltf {
namespace {

constexpr float kDefaultLodStep = 30;  // Metres from one level of detail to the next.

// Replaces tinygltf's own decoding: the picture's bytes are kept as they are, for the texture to
// decode later.
bool KeepImageEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                      const unsigned char* bytes, int size, void*) {
  image->image.assign(bytes, bytes + size);
  return true;
}

tinygltf::Model Parse(const std::filesystem::path& path) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepImageEncoded, nullptr);
  tinygltf::Model file;
  std::string error;
  std::string warning;
  // Any other extension is read as binary glTF.
  const bool parsed = path.extension() == ".gltf"
                          ? parser.LoadASCIIFromFile(&file, &error, &warning, path.string())
                          : parser.LoadBinaryFromFile(&file, &error, &warning, path.string());
  Require(parsed, error.c_str());
  return file;
}

NodePose ReadPose(const tinygltf::Node& node) {
  NodePose pose;
  if (node.matrix.size() == 16) {
    glm::vec3 skew;
    glm::vec4 perspective;
    glm::decompose(glm::mat4(glm::make_mat4(node.matrix.data())), pose.Scale, pose.Rotation,
                   pose.Position, skew, perspective);
  }
  // Separate values, where present, overwrite what the matrix gave.
  if (node.translation.size() == 3) {
    pose.Position = glm::make_vec3(node.translation.data());
  }
  if (const std::vector<double>& q = node.rotation; q.size() == 4) {
    // glTF stores a quaternion as x, y, z, w, but this constructor takes w first.
    pose.Rotation = glm::dquat(q[3], q[0], q[1], q[2]);
  }
  if (node.scale.size() == 3) {
    pose.Scale = glm::make_vec3(node.scale.data());
  }
  pose.Position *= kMirror;
  // Mirroring x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
  // 0.707, 0, 0.707) as x, y, z, w, becomes (0, -0.707, 0, 0.707). Scale needs no change.
  pose.Rotation = {pose.Rotation.w, pose.Rotation.x, -pose.Rotation.y, -pose.Rotation.z};
  return pose;
}

class ModelReader {
 public:
  ModelReader(const tinygltf::Model& file, Model& model)
      : _file(file), _model(model), _placeOfNode(file.nodes.size(), -1) {}

  void Read() {
    _model.Materials = ReadMaterials(_file, _model.Name);
    for (const tinygltf::Skin& skin : _file.skins) {
      _skins.push_back(ReadSkin(_file, skin));
    }
    // The default scene is -1 when the file names none; the first one is used then.
    for (const int root : _file.scenes.at(std::max(_file.defaultScene, 0)).nodes) {
      AddNode(root, -1);
    }
    // Needs the whole tree, since a level of detail may come after its owner among the nodes.
    for (ModelNode& node : _model.Nodes) {
      node.Shape = WithSimplerMeshes(node, node.Shape, 1);
    }
    for (const tinygltf::Animation& animation : _file.animations) {
      AddClip(animation);
    }
  }

 private:
  void AddNode(int index, int parent) {
    // This also stops a cycle, because a node gets its place before its children are visited.
    Require(_placeOfNode.at(index) < 0, "a node has two parents");
    const int place = _placeOfNode[index] = static_cast<int>(_model.Nodes.size());
    const tinygltf::Node& source = _file.nodes[index];
    ModelNode node{.Name = source.name, .Parent = parent, .Rest = ReadPose(source)};
    node.ToModel = (parent < 0 ? glm::mat4(1) : _model.Nodes[parent].ToModel) * node.Rest.Matrix();
    node.Shape = source.mesh < 0 ? nullptr : MeshOf(source);
    node.Properties = ReadExtras(source.extras);
    // Added before its children, so a parent always precedes them and its `ToModel` is ready when
    // they need it.
    _model.Nodes.push_back(std::move(node));
    for (const int child : source.children) {
      AddNode(child, place);
    }
  }

  std::shared_ptr<const Mesh> MeshOf(const tinygltf::Node& node) {
    // Nodes with the same mesh and skin share one result. The skin is part of the key because it
    // is stored in the mesh.
    std::shared_ptr<const Mesh>& mesh = _meshes[{node.mesh, node.skin}];
    if (!mesh) {
      mesh = ReadMesh(_file, _file.meshes.at(node.mesh), _model.Materials,
                      node.skin < 0 ? nullptr : _skins.at(node.skin));
    }
    return mesh;
  }

  // Hangs the shapes of `owner`'s levels of detail, from `level` on, onto a copy of `mesh`.
  std::shared_ptr<const Mesh> WithSimplerMeshes(const ModelNode& owner,
                                                std::shared_ptr<const Mesh> mesh, int level) {
    if (!mesh) {
      return nullptr;
    }
    const std::string name = fmt::format("{}_LOD{}", owner.Name, level);
    // The levels of a node "Tree" are its siblings "Tree_LOD1", "Tree_LOD2" and so on. The chain
    // ends at the first number that is missing.
    const auto lod = std::ranges::find_if(_model.Nodes, [&](const ModelNode& node) {
      return node.Parent == owner.Parent && node.Name == name;
    });
    if (lod == _model.Nodes.end()) {
      return mesh;
    }
    // The mesh may be shared with nodes that have other levels or none, so the chain goes onto a
    // copy.
    auto chained = std::make_shared<Mesh>(*mesh);
    chained->SimplerFrom = lod->Properties.Number("lodDistance", kDefaultLodStep * level);
    // Taking the shape away leaves the sibling without a mesh of its own, so it is not drawn
    // beside its owner.
    chained->Simpler = WithSimplerMeshes(owner, std::move(lod->Shape), level + 1);
    return chained;
  }

  void AddClip(const tinygltf::Animation& animation) {
    Clip& clip = _model.Clips.emplace_back(Clip{.Name = animation.name});
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const int node = _placeOfNode.at(channel.target_node);
      // Nodes outside the chosen scene have no place, and their channels are skipped, as are those
      // for morph weights.
      if (node >= 0 && channel.target_path != "weights") {
        clip.Channels.push_back(
            ReadChannel(node, channel.target_path, animation.samplers.at(channel.sampler)));
        // `Times` has at least one key, as an empty accessor throws, and is sorted, so its last
        // key is the latest.
        clip.Duration = std::max(clip.Duration, clip.Channels.back().Times.back());
      }
    }
  }

  ClipChannel ReadChannel(int node, const std::string& path,
                          const tinygltf::AnimationSampler& sampler) const {
    ClipChannel channel{.Node = node, .Stepped = sampler.interpolation == "STEP"};
    glm::vec4 mirror(kMirror, 1);
    if (path == "rotation") {
      channel.Target = EChannelTarget::Rotation;
      mirror = kMirrorRotation;
    } else if (path == "scale") {
      channel.Target = EChannelTarget::Scale;
      mirror = glm::vec4(1);
    }
    // A spline keeps a tangent on either side of each value; we play it as straight lines.
    const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<glm::vec4> values = ReadVectors(_file, sampler.output);
    for (const glm::vec4& time : ReadVectors(_file, sampler.input)) {
      // `Times.size()` is the number of the current key, so the value must be added before the
      // time. For key 2 of a spline this takes 2 * 3 + 1 = 7, the middle of its three entries;
      // otherwise 2 * 1 + 0 = 2.
      channel.Values.push_back(values.at(channel.Times.size() * stride + stride / 2) * mirror);
      channel.Times.push_back(time.x);
    }
    Require(std::ranges::is_sorted(channel.Times), "a clip's keys are out of order");
    return channel;
  }

  const tinygltf::Model& _file;
  Model& _model;
  std::vector<int> _placeOfNode;  // From the file's numbering to the model's.
  std::vector<std::shared_ptr<const Skin>> _skins;
  std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> _meshes;  // By mesh and skin.
};

}  // namespace
}  // namespace gltf

std::shared_ptr<Model> Model::LoadFile(const std::filesystem::path& file) {
  try {
    auto model = std::make_shared<Model>();
    // Set before reading, because the textures take it as the source to name in errors.
    model->Name = file.stem().string();
    const tinygltf::Model parsed = gltf::Parse(file);
    gltf::ModelReader(parsed, *model).Read();
    return model;
  } catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("Cannot read the model {}: {}", file.string(), error.what()));
  }
}

}  // namespace kestrel
