#pragma once

#include "kestrel/render/environment.h"
#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::shop {

// A look for the match scenes.
struct ViewFilterData {
  // What the profile stores.
  int PresetIndex = 0;
  // A translation key.
  std::string PresetName;
  std::string IconPath;
  EFogMode FogMode = EFogMode::Linear;
  // Metres.
  int FogStartDistance = 0;
  int FogEndDistance = 0;
  // As "#RRGGBB"; one that does not parse leaves the scene's own.
  std::string FogColor;
  std::string LightColor;
  std::string SkyboxColor;

  KESTREL_JSON(PresetIndex, PresetName, IconPath, FogMode, FogStartDistance, FogEndDistance,
               FogColor, LightColor, SkyboxColor);
};

// The table of view filters. Reading it before it is loaded throws.
class IViewFilterDataProvider {
 public:
  virtual ~IViewFilterDataProvider() = default;

  virtual void LoadData(std::string_view jsonPath) = 0;
  // Find gives null where Get throws.
  virtual const ViewFilterData* FindFilterData(int presetIndex) const = 0;
  virtual const ViewFilterData& GetFilterData(int presetIndex) const = 0;
  // In the table's order.
  virtual const std::vector<ViewFilterData>& GetAllData() const = 0;
};

class ViewFilterDataProvider final : public IViewFilterDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit ViewFilterDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
      : _resourceProvider(std::move(resourceProvider)) {}

  void LoadData(std::string_view jsonPath) override;
  const ViewFilterData* FindFilterData(int presetIndex) const override;
  const ViewFilterData& GetFilterData(int presetIndex) const override;
  const std::vector<ViewFilterData>& GetAllData() const override;

 private:
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  std::optional<std::vector<ViewFilterData>> _filters;
};

}  // namespace ringfall::shop
