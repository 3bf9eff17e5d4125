/*
 * Loads the table of view filters and looks entries up by preset index, throwing if it has not
 * been loaded.
 */
#include "shop/view_filters/view_filter_data_provider.h"

#include "core/providers/json_table.h"

namespace ringfall::shop {

void ViewFilterDataProvider::LoadData(std::string_view jsonPath) {
  _filters = core::LoadTable<std::vector<ViewFilterData>>(*_resourceProvider, jsonPath);
}

// The pointer leads into the loaded table, so another LoadData makes it invalid. Of two entries
// with the same index, the first is found.
const ViewFilterData* ViewFilterDataProvider::FindFilterData(int presetIndex) const {
  const auto& filters = GetAllData();
  const auto filter = std::ranges::find(filters, presetIndex, &ViewFilterData::PresetIndex);
  return filter != filters.end() ? &*filter : nullptr;
}

const ViewFilterData& ViewFilterDataProvider::GetFilterData(int presetIndex) const {
  const ViewFilterData* filter = FindFilterData(presetIndex);
  if (filter == nullptr) {
    throw Error("Error. There is no data for index: {}", presetIndex);
  }
  return *filter;
}

const std::vector<ViewFilterData>& ViewFilterDataProvider::GetAllData() const {
  // An empty table counts as loaded.
  if (!_filters) {
    throw Error("Error. Data not loaded.");
  }
  return *_filters;
}

}  // namespace ringfall::shop
