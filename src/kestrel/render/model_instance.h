#pragma once

#include "kestrel/render/model.h"
#include "kestrel/scene/component.h"

namespace kestrel {

// Ties a model to the objects that were made from its nodes. Made by AddModel.
class ModelInstance final : public Component {
 public:
  ModelInstance(std::shared_ptr<const Model> model, std::vector<Handle<SceneObject>> nodes);

  const std::shared_ptr<const Model>& Source() const { return _model; }
  // In the model's order.
  const std::vector<Handle<SceneObject>>& Nodes() const { return _nodes; }
  // Unlike a search of the hierarchy, these never find a namesake in something attached later.
  // FindNode gives null where Node throws.
  SceneObject& Node(std::string_view name) const;
  SceneObject* FindNode(std::string_view name) const;

 private:
  std::shared_ptr<const Model> _model;
  std::vector<Handle<SceneObject>> _nodes;
};

// Gives `root` a descendant for each node, of the same name, with a MeshRenderer where the node has
// a shape. These extras of a node are read: "collisionOnly" (no renderer), "drawDistance",
// "minDrawDistance", "castShadow" and "blobShadow" (a radius).
ModelInstance& AddModel(SceneObject& root, std::shared_ptr<const Model> model);
// Throws when the resources have no such model.
ModelInstance& AddModel(SceneObject& root, std::string_view resourcePath);

}  // namespace kestrel
