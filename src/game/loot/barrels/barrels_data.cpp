/*
 * Loads the barrel records from a JSON table and hands them out by type.
 */
#include "game/loot/barrels/barrels_data.h"

#include "core/providers/json_table.h"
#include "kestrel/support/ordered_map.h"

namespace ringfall::game {

void BarrelsInfoDataProvider::LoadData(std::string_view assetPath) {
  using Table = OrderedMap<std::string, BarrelsData>;
  // Filled apart from the member, so a load that throws leaves the earlier records in place.
  std::map<EBarrelType, BarrelsData> byType;
  for (const BarrelsData& record : core::LoadTable<Table>(*_resourceProvider, assetPath).Values()) {
    // The table is keyed by string, so two of its records can still name one type.
    if (!byType.emplace(record.Type, record).second) {
      throw Error("Error. Duplicate key: {} (in {})", record.Type, assetPath);
    }
  }
  _barrelsData = std::move(byType);
}

const BarrelsData& BarrelsInfoDataProvider::GetBarrelData(EBarrelType barrelType) const {
  if (!_barrelsData) {
    throw Error("Error. Data not loaded.");
  }
  const auto found = _barrelsData->find(barrelType);
  if (found == _barrelsData->end()) {
    throw Error("Error. Not found data for barrelType: {}", barrelType);
  }
  return found->second;
}

}  // namespace ringfall::game
