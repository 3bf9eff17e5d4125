#pragma once

#include "core/wallet/currency_storage.h"
#include "kestrel/io/preferences.h"
#include "shop/skins_window/price_text.h"

namespace ringfall::liveops {
class IAnalyticsEvents;
class IGameStatisticStorage;
}  // namespace ringfall::liveops

namespace ringfall::services {
class IAds;
class IShowVideo;
}  // namespace ringfall::services

namespace ringfall::shop {

// Takes a skin's price, in money or in videos, and records who owns what.
class SkinSeller final : public Listener {
 public:
  using Skin = std::shared_ptr<ShopSkinData>;

  using Inject = Needs<core::IWallet, IShopSkinsStorage, liveops::IGameStatisticStorage,
                       services::IShowVideo, services::IAds, liveops::IAnalyticsEvents>;
  SkinSeller(std::shared_ptr<core::IWallet> wallet, std::shared_ptr<IShopSkinsStorage> storage,
             std::shared_ptr<liveops::IGameStatisticStorage> statistics,
             std::shared_ptr<services::IShowVideo> showVideo, std::shared_ptr<services::IAds> ads,
             std::shared_ptr<liveops::IAnalyticsEvents> analytics);

  bool IsOwned(const ShopSkinData& skin) const;
  std::string PriceText(const ShopSkinData& skin) const;
  bool IsAdvertReady() const;
  // Does nothing without enough money, without a video to show, or for any other currency.
  void Buy(const Skin& skin);

  Event<Skin> OnObtained;
  // A video that was not the last one needed.
  Event<Skin> OnViewCounted;

 private:
  void BuySoftSkin(const Skin& skin);
  void BuyAdSkin(const Skin& skin);
  void ShowPromotion(const Skin& skin);
  void ShowAdvert(const Skin& skin);
  void RewardComplitedView(const Skin& skin);
  // Gives the skin, and ends the sale's batch; false, with the skin taken back, when the batch
  // could not be stored.
  bool Keep(const Skin& skin, kestrel::Preferences::Batch& sale);

  std::shared_ptr<core::IWallet> _wallet;
  std::shared_ptr<IShopSkinsStorage> _storage;
  std::shared_ptr<liveops::IGameStatisticStorage> _statistics;
  std::shared_ptr<services::IShowVideo> _showVideo;
  std::shared_ptr<services::IAds> _ads;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
};

}  // namespace ringfall::shop
