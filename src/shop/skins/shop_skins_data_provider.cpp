/*
 * Reads the skin table from JSON through the resource provider and hands out its shared records by
 * name or as a list.
 */
#include "shop/skins/shop_skins_data_provider.h"

#include "core/providers/json_table.h"

namespace ringfall::shop {

ShopSkinsDataProvider::ShopSkinsDataProvider(
    std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
    : _resourceProvider(std::move(resourceProvider)) {}

void ShopSkinsDataProvider::LoadData(std::string_view skinsJsonPath) {
  Table skins = core::LoadTable<Table>(*_resourceProvider, skinsJsonPath);
  // The checks run on the local table, so a load that throws leaves the earlier catalogue in
  // place. They also ensure that lookups find no null record.
  for (const auto& [name, skin] : skins) {
    if (!skin) {
      throw Error("Error. Not found data for skin name: {}", name);
    }
  }
  _skins = std::move(skins);
}

std::shared_ptr<ShopSkinData> ShopSkinsDataProvider::GetShopSkinDataByName(
    const std::string& name) const {
  if (const auto* skin = Skins().Find(name)) {
    return *skin;
  }
  throw Error("Error. Not found data for skin name: {}", name);
}

std::vector<std::shared_ptr<ShopSkinData>> ShopSkinsDataProvider::GetShopSkinDatas() const {
  return Skins().Values();
}

const ShopSkinsDataProvider::Table& ShopSkinsDataProvider::Skins() const {
  // An empty table still counts as loaded; only a missing one throws here.
  if (!_skins) {
    throw Error("Error. Data not loaded.");
  }
  return *_skins;
}

}  // namespace ringfall::shop
