/*
 * Pages through the enabled maps and sends the chosen one to the view. Initialize takes a filtered
 * copy of the catalogue and shows its first map, so both the catalogue and the binder must be
 * ready by then.
 */
#include "lobby/map_selector/map_selector.h"

#include "core/providers/resource_provider.h"
#include "kestrel/render/texture.h"

namespace ringfall::lobby {

using enum EMapSelectorLogicUnit;

void MapSelectorController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(LeftButtonPress, this, [this] { ShowMap(_listIndexer - 1); });
  _binder->AddListenerObject(RightButtonPress, this, [this] { ShowMap(_listIndexer + 1); });
}

void MapSelectorController::Initialize() {
  _mapsInfoStorage = _mapInfoDataProvider->GetAllMapsInfo();
  std::erase_if(_mapsInfoStorage, [](const MapInfoData& map) { return !map.Enabled; });
  ShowMap(0);
}

void MapSelectorController::ShowMap(int index) {
  const int count = static_cast<int>(_mapsInfoStorage.size());
  // Leaves the key at its earlier value and avoids a remainder by zero below.
  if (count == 0) {
    return;
  }
  // Adding the count keeps the remainder from being negative. With 3 maps, -1 becomes 2 and 3
  // becomes 0.
  _listIndexer = (index + count) % count;
  const MapInfoData& map = _mapsInfoStorage[_listIndexer];
  const std::shared_ptr<const Texture> icon =
      _resourceProvider->LoadAsset<Texture>(IconsPath + map.IconName);
  // value() throws for an unknown name, but LoadData has already refused such keys.
  _currentMapKey = EnumFromName<EMapType>(map.Key).value();
  _binder->InvokeEvent(ShowMapInfo, map);
  _binder->InvokeEvent(SetMapIcon, icon);
}

}  // namespace ringfall::lobby
