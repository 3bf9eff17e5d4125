/*
 * Sets up the pool of parachutes. A builder loads the model, puts the opening clip on its canopy,
 * and gives the root a view that holds the canopy, the cloth's renderer and six colours. The model
 * must have the nodes Canopy and Cloth.
 */
#include "content/templates/parachute_template.h"

#include "core/pool/pools_manager.h"
#include "game/modes/landing/parachute_view.h"
#include "kestrel/animation/animator.h"
#include "kestrel/animation/animator_graph.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"

namespace ringfall::content {

namespace {

constexpr int kPoolSize = 16;

void BuildParachute(SceneObject& root) {
  ModelInstance& model = AddModel(root, "Models/Props/Parachute");
  // On the canopy, so that the clip starts anew whenever that is shown.
  SceneObject& canopy = model.Node("Canopy");
  // The animator sits on the canopy but drives the whole model. Its one state is not marked as a
  // loop and has no transitions.
  canopy.Add<Animator>(model, AnimatorGraph{{.States = {{.Name = "Open", .Clip = "Open"}}}});

  auto& view = root.Add<game::ParachuteControllerView>();
  view.ParachuteElement = canopy;
  view.MeshRenderers = {model.Node("Cloth").Require<MeshRenderer>()};
  view.Colors = {Rgb(0xF2554D), Rgb(0xFFB627), Rgb(0x4DB4FF),
                 Rgb(0x5FD873), Rgb(0xB77BFF), Rgb(0xFF7FB5)};
}

}  // namespace

void AddParachutePool() {
  core::PoolsManager::AddPool(
      std::make_shared<Template>(game::ParachuteFactory::kTemplateName, BuildParachute), kPoolSize)
      .debugMessages = false;
}

}  // namespace ringfall::content
