/*
 * Registers a data-only template per skin model, holding its meshes and materials. The model is
 * fetched when the template is built, not at registration.
 */
#include "content/templates/skin_views.h"

#include "kestrel/io/resources.h"
#include "kestrel/render/model.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"
#include "shop/skins/skins_data_provider.h"

namespace ringfall::content {
namespace {

// Assigns the whole SkinData, so members not named here return to their defaults.
void Describe(const Model& model, shop::SkinData& skin) {
  skin = {.BodyMesh = model.FindMesh("Body"),
          .HelmetMesh = model.FindMesh("Helmet"),
          .BodyMaterial = model.FindMaterial("Painted"),
          .HandsMaterial = model.FindMaterial("Hands")};
}

}  // namespace

void RegisterSkinViews() {
  for (const std::string& model : Resources::List<Model>(shop::SkinsDataProvider::SkinModelPath)) {
    const std::string name = model.substr(model.rfind('/') + 1);
    // The short name makes the key; the builder keeps the full path for loading.
    Template::Register(
        std::string(shop::SkinsDataProvider::SkinDataPath) + name, [model](SceneObject& view) {
          Describe(*Resources::Require<Model>(model), view.Add<shop::SkinDataComponent>());
        });
  }
}

}  // namespace ringfall::content
