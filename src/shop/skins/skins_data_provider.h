#pragma once

#include <map>
#include <string>

#include "kestrel/scene/component.h"
#include "kestrel/support/container.h"

namespace kestrel {
struct Material;
struct Mesh;
}  // namespace kestrel

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::shop {

// What a skin looks like.
struct SkinData {
  std::shared_ptr<const Mesh> BodyMesh;
  std::shared_ptr<const Mesh> HelmetMesh;
  std::shared_ptr<const Material> BodyMaterial;
  std::shared_ptr<const Material> HandsMaterial;  // For the first-person hands of any weapon.
};

// Carries the record on the template "Characters/SkinViews/" + name.
struct SkinDataComponent final : Component, SkinData {};

class ISkinsDataProvider {
 public:
  virtual ~ISkinsDataProvider() = default;

  // The record lasts for the whole run. Every skin of the catalogue has one, made from its packaged
  // model, so a name without one throws the DamagedFile of that model.
  virtual const SkinData& GetSkinData(const std::string& skinName) = 0;
};

class SkinsDataProvider final : public ISkinsDataProvider {
 public:
  static constexpr std::string_view SkinDataPath = "Characters/SkinViews/";
  // Where the model of each skin's view lies.
  static constexpr std::string_view SkinModelPath = "Models/Skins/";

  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit SkinsDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider);

  const SkinData& GetSkinData(const std::string& skinName) override;

 private:
  SkinData Load(const std::string& skinName) const;

  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  std::map<std::string, SkinData> _skinDatas;
};

}  // namespace ringfall::shop
