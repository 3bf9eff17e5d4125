#pragma once

#include "shop/skins/shop_skins_data_provider.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::shop {

// Puts the catalogue's first default skin into a profile whose own is empty or unknown.
void MendWornSkin(core::SharedData& profile, const IShopSkinsDataProvider& catalogue);

}  // namespace ringfall::shop
