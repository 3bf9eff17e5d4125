#pragma once

#include "core/lbv/binder.h"
#include "lobby/match_start/map_info.h"

namespace ringfall::lobby {

KESTREL_ENUM(EMapSelectorLogicUnit, LeftButtonPress, RightButtonPress, ShowMapInfo, SetMapIcon);

// A carousel of the enabled maps, which wraps at both ends.
class IMapSelector : public core::ILogic<EMapSelectorLogicUnit> {
 public:
  // After the catalogue is loaded.
  virtual void Initialize() = 0;
  // `Map01` while no map is shown.
  virtual EMapType GetCurrentMapKey() const = 0;
};

class MapSelectorController final : public IMapSelector, public Listener {
 public:
  static constexpr const char* IconsPath = "MapIcons/";

  using Inject = Needs<IMapInfoDataProvider, core::IKestrelResourceProvider>;
  MapSelectorController(std::shared_ptr<IMapInfoDataProvider> mapInfoDataProvider,
                        std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
      : _mapInfoDataProvider(std::move(mapInfoDataProvider)),
        _resourceProvider(std::move(resourceProvider)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize() override;
  EMapType GetCurrentMapKey() const override { return _currentMapKey; }

 private:
  // From one before the first to one after the last.
  void ShowMap(int index);

  std::shared_ptr<IMapInfoDataProvider> _mapInfoDataProvider;
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  std::vector<MapInfoData> _mapsInfoStorage;
  int _listIndexer = 0;
  EMapType _currentMapKey = EMapType::Map01;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
