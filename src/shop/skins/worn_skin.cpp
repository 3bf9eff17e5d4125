/*
 * Makes sure that the profile names a skin the catalogue has, and saves it only when it had to be
 * changed.
 */
#include "shop/skins/worn_skin.h"

#include "core/profile/shared_data.h"

namespace ringfall::shop {

void MendWornSkin(core::SharedData& profile, const IShopSkinsDataProvider& catalogue) {
  const auto skins = catalogue.GetShopSkinDatas();
  if (std::ranges::find(skins, profile.SkinName, &ShopSkinData::Name) != skins.end()) {
    return;
  }
  // First in the table's order, not by SortId.
  const auto fallback = std::ranges::find_if(skins, &ShopSkinData::IsDefault);
  if (fallback == skins.end()) {
    throw Error("Error. The catalogue has no default skin.");
  }
  profile.SkinName = (*fallback)->Name;
  profile.Save();
}

}  // namespace ringfall::shop
