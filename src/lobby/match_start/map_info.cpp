/*
 * Loads the table of maps and answers look-ups by map type. A load either replaces the whole
 * catalogue or throws and leaves the former one as it was.
 */
#include "lobby/match_start/map_info.h"

#include "core/providers/json_table.h"

namespace ringfall::lobby {

void MapInfoDataProvider::LoadData(std::string_view mapInfoAssetPath) {
  if (!_resources->LoadAsset<TextAsset>(mapInfoAssetPath)) {
    throw Error("Error. MapInfoData in assetPath: {} - not found!", mapInfoAssetPath);
  }
  // Filled apart from the member, so that a bad row halfway through does not leave half a
  // catalogue.
  OrderedMap<EMapType, MapInfoData> maps;
  for (const auto& map : core::LoadTable<std::vector<MapInfoData>>(*_resources, mapInfoAssetPath)) {
    const auto type = EnumFromName<EMapType>(map.Key);
    if (!type || maps.Contains(*type)) {
      throw Error("Error. Map key \"{}\" is unknown or repeated in {}.", map.Key, mapInfoAssetPath);
    }
    maps[*type] = map;
  }
  _mapInfoDataStorage = std::move(maps);
}

// The reference points into the catalogue, so it must not be kept across another LoadData.
const MapInfoData& MapInfoDataProvider::GetMapInfo(EMapType mapKey) const {
  const MapInfoData* map = Maps().Find(mapKey);
  if (map == nullptr) {
    throw Error("Error. Null reference to MapInfoData. {} - not found.", mapKey);
  }
  return *map;
}

const OrderedMap<EMapType, MapInfoData>& MapInfoDataProvider::Maps() const {
  // An empty optional means not loaded. A table without rows passes here, and GetMapInfo then
  // reports the key as not found.
  if (!_mapInfoDataStorage) {
    throw Error("Error. LoadData() not called. Collection is empty.");
  }
  return *_mapInfoDataStorage;
}

}  // namespace ringfall::lobby
