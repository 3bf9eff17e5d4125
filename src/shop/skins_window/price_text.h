/*
 * Produces the text of a buy button in one of two ways: a plain amount for a price, or a count of
 * progress for skins earned by watching videos.
 */
#pragma once

#include "core/wallet/amount_text.h"
#include "shop/skins/shop_skins_data_provider.h"
#include "shop/skins/shop_skins_storage.h"

namespace ringfall::shop {

// What a tile's buy button says.
class IGetViewPriceText {
 public:
  virtual ~IGetViewPriceText() = default;

  virtual std::string GetPriceText(const ShopSkinData& skin) const = 0;
};

class DefaultViewPriceText final : public IGetViewPriceText {
 public:
  std::string GetPriceText(const ShopSkinData& skin) const override {
    // A price of 0 shows as a single space, not as the digit.
    return skin.CurrencyValue == 0 ? " " : core::AmountText(skin.CurrencyValue);
  }
};

// Videos watched, out of those needed.
class AdViewPriceText final : public IGetViewPriceText {
 public:
  explicit AdViewPriceText(std::shared_ptr<IShopSkinsStorage> storage)
      : _storage(std::move(storage)) {}

  std::string GetPriceText(const ShopSkinData& skin) const override {
    // The count is read anew on each call, so the text has to be asked for again after a video.
    // Two watched out of five gives "2/5".
    return fmt::format("{}/{}", _storage->GetGetProgress(skin.Name), skin.CurrencyValue);
  }

 private:
  std::shared_ptr<IShopSkinsStorage> _storage;
};

}  // namespace ringfall::shop
