#pragma once

#include <optional>

#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::core {
class IKestrelResourceProvider;
}

namespace ringfall::lobby {

KESTREL_ENUM(EMapType, Map01, Map02, Map03);

struct MapInfoData {
  // The name of its EMapType, and the map key of a room.
  std::string Key;
  // Both are translation keys.
  std::string Name;
  std::string Description;
  // Under "MapIcons/".
  std::string IconName;
  std::string SkyboxName;
  bool Enabled = false;
  KESTREL_JSON(Key, Name, Description, IconName, SkyboxName, Enabled);
};

// The catalogue of maps, in the table's order, enabled or not. Every look-up throws before
// LoadData.
class IMapInfoDataProvider {
 public:
  virtual ~IMapInfoDataProvider() = default;
  virtual void LoadData(std::string_view mapInfoAssetPath) = 0;
  virtual std::vector<EMapType> GetAllMapsKeys() const = 0;
  virtual std::vector<MapInfoData> GetAllMapsInfo() const = 0;
  virtual const MapInfoData& GetMapInfo(EMapType mapKey) const = 0;
};

class MapInfoDataProvider final : public IMapInfoDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit MapInfoDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resources)
      : _resources(std::move(resources)) {}

  void LoadData(std::string_view mapInfoAssetPath) override;
  std::vector<EMapType> GetAllMapsKeys() const override { return Maps().Keys(); }
  std::vector<MapInfoData> GetAllMapsInfo() const override { return Maps().Values(); }
  const MapInfoData& GetMapInfo(EMapType mapKey) const override;

 private:
  const OrderedMap<EMapType, MapInfoData>& Maps() const;

  std::shared_ptr<core::IKestrelResourceProvider> _resources;
  std::optional<OrderedMap<EMapType, MapInfoData>> _mapInfoDataStorage;
};

}  // namespace ringfall::lobby
