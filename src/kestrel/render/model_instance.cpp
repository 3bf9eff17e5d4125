/*
 * Builds scene objects from a model's nodes and keeps the link between the two. AddModel first
 * makes one object per node, then the ModelInstance that holds their handles, then the renderers,
 * which need the instance. Everything rests on one rule: the handle at index i belongs to the
 * model's node i.
 */
#include "kestrel/render/model_instance.h"

#include "kestrel/io/resources.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/error.h"

namespace kestrel {
namespace {

std::vector<Handle<SceneObject>> AddNodes(SceneObject& root, const Model& model) {
  std::vector<Handle<SceneObject>> objects;
  for (const ModelNode& node : model.Nodes) {
    // A parent comes before its children in the model, so its object is already in the list here.
    SceneObject& object = (node.Parent < 0 ? root : *objects[node.Parent]).AddChild(node.Name);
    object.SetLocalPose(node.Rest.Position, node.Rest.Rotation);
    object.SetLocalScale(node.Rest.Scale);
    objects.emplace_back(object);
  }
  return objects;
}

void AddRenderer(SceneObject& object, const ModelNode& node, ModelInstance& instance) {
  const Extras& extras = node.Properties;
  auto& renderer = object.Add<MeshRenderer>(node.Shape, instance);
  renderer.MinDrawDistance = extras.Number("minDrawDistance");
  renderer.DrawDistance = extras.Number("drawDistance", renderer.DrawDistance);
  renderer.CastsShadow = extras.Flag("castShadow", true);
  renderer.BlobShadowRadius = extras.Number("blobShadow");
}

}  // namespace

ModelInstance::ModelInstance(std::shared_ptr<const Model> model,
                             std::vector<Handle<SceneObject>> nodes)
    : _model(std::move(model)), _nodes(std::move(nodes)) {}

SceneObject& ModelInstance::Node(std::string_view name) const {
  SceneObject* node = FindNode(name);
  if (!node) {
    throw Error("Error. The model {} has no node {}.", _model->Name, name);
  }
  return *node;
}

SceneObject* ModelInstance::FindNode(std::string_view name) const {
  const ModelNode* node = _model->FindNode(name);
  // The node lies inside the Nodes vector, so subtracting the vector's start gives its index: the
  // third node gives 2, and so _nodes[2].
  return node ? _nodes[node - _model->Nodes.data()].Get() : nullptr;
}

ModelInstance& AddModel(SceneObject& root, std::shared_ptr<const Model> model) {
  // `model` is copied and not moved, because AddNodes and the loop below still read it.
  auto& instance = root.Add<ModelInstance>(model, AddNodes(root, *model));
  for (size_t i = 0; i < model->Nodes.size(); ++i) {
    if (const ModelNode& node = model->Nodes[i];
        node.Shape && !node.Properties.Flag("collisionOnly")) {
      AddRenderer(*instance.Nodes()[i], node, instance);
    }
  }
  return instance;
}

ModelInstance& AddModel(SceneObject& root, std::string_view resourcePath) {
  return AddModel(root, Resources::Require<Model>(resourcePath));
}

}  // namespace kestrel
