/*
 * Registers a player template for each model listed under Models/Skins, so a new skin needs no
 * code here.
 */
#include "content/templates/player_templates.h"

#include "content/templates/character_body.h"
#include "game/characters/player/player_views_factory.h"
#include "game/characters/skin/avatar_skin_view.h"
#include "kestrel/io/resources.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/render/model.h"
#include "kestrel/scene/template.h"

namespace ringfall::content {
namespace {

void BuildPlayer(SceneObject& root, const std::string& skinName) {
  AddCharacterBody(root, skinName);
  auto& skin = root.Add<game::AvatarSkinView>();
  // Body and Helmet are children that come with the model, so these lookups must follow
  // AddCharacterBody.
  skin.BodyMeshRenderer = root.Child("Body").Require<MeshRenderer>();
  skin.HelmetMeshRenderer = root.Child("Helmet").Require<MeshRenderer>();
}

}  // namespace

void RegisterPlayerTemplates() {
  for (const std::string& path : Resources::List<Model>("Models/Skins")) {
    // "Models/Skins/Abc" gives "Abc". Without a slash, npos + 1 wraps to 0 and the whole path is
    // kept.
    const std::string skinName = path.substr(path.rfind('/') + 1);
    Template::Register(game::kPlayerTemplateFolder + skinName,
                       [skinName](SceneObject& root) { BuildPlayer(root, skinName); });
  }
}

}  // namespace ringfall::content
