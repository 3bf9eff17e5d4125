/*
 * Reads a skin's meshes and materials from its view template on first request, then answers from a
 * cache.
 */
#include "shop/skins/skins_data_provider.h"

#include "core/providers/resource_provider.h"
#include "kestrel/render/model.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"
#include "kestrel/support/error.h"

namespace ringfall::shop {

SkinsDataProvider::SkinsDataProvider(
    std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
    : _resourceProvider(std::move(resourceProvider)) {}

const SkinData& SkinsDataProvider::GetSkinData(const std::string& skinName) {
  // If Load throws, nothing is cached and the next request tries again. Entries are never removed,
  // and a map does not move them, so the returned references stay valid as long as this provider.
  if (!_skinDatas.contains(skinName)) {
    _skinDatas.emplace(skinName, Load(skinName));
  }
  return _skinDatas.at(skinName);
}

// A template is a recipe, so it has to be built once to be read.
SkinData SkinsDataProvider::Load(const std::string& skinName) const {
  const auto skinView =
      _resourceProvider->LoadAsset<Template>(std::string(SkinDataPath) + skinName);
  if (!skinView) {
    throw Resources::Missing<Model>(std::string(SkinModelPath) + skinName,
                                    "Error. Prefab is null.");
  }
  SceneObject& sample = skinView->Instantiate();
  sample.SetActive(false);
  // Asked for before the check below, so that the throwing path leaves no sample behind either.
  // The read that follows relies on the sample still being readable after this call.
  sample.Destroy();
  const SkinData* data = sample.Get<SkinDataComponent>();
  if (data == nullptr) {
    throw Error("Error. There is no SkinData class attached to prefab.");
  }
  // Returned as a copy, whose shared pointers keep the meshes and materials alive without the
  // sample.
  return *data;
}

}  // namespace ringfall::shop
