#pragma once

#include "shop/skins/shop_skins_data_provider.h"

namespace ringfall::shop {

// Whatever shows the worn skin to the shop's customer.
class ISkinAvatarController {
 public:
  virtual ~ISkinAvatarController() = default;

  virtual void AddPlayerModel(std::shared_ptr<ShopSkinData> skinData) = 0;
  // Throws for a skin that was never added.
  virtual void SelectModel(const std::string& skinName) = 0;
};

}  // namespace ringfall::shop
