/*
 * Sells skins for soft currency or for watched videos. Buy picks the way by the skin's currency;
 * both ways end in Keep, which records the skin and reports whether the sale was stored. Only then
 * is OnObtained raised, so listeners never see a sale that was taken back. Videos finish later
 * through callbacks, and a view that counts adds one to the skin's saved count until the price is
 * reached.
 */
#include "shop/skins_window/skin_seller.h"

#include "kestrel/io/preferences.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/counters/game_statistic_storage.h"
#include "services/plugins/ads/ads.h"
#include "services/plugins/video/show_video.h"

namespace ringfall::shop {

using namespace liveops;
using core::ECurrencyType;

SkinSeller::SkinSeller(std::shared_ptr<core::IWallet> wallet,
                       std::shared_ptr<IShopSkinsStorage> storage,
                       std::shared_ptr<IGameStatisticStorage> statistics,
                       std::shared_ptr<services::IShowVideo> showVideo,
                       std::shared_ptr<services::IAds> ads,
                       std::shared_ptr<IAnalyticsEvents> analytics)
    : _wallet(std::move(wallet)),
      _storage(std::move(storage)),
      _statistics(std::move(statistics)),
      _showVideo(std::move(showVideo)),
      _ads(std::move(ads)),
      _analytics(std::move(analytics)) {}

bool SkinSeller::IsOwned(const ShopSkinData& skin) const {
  return skin.IsDefault || _storage->SkinThereIs(skin.Name);
}

std::string SkinSeller::PriceText(const ShopSkinData& skin) const {
  return skin.CurrencyType == ECurrencyType::Ad ? AdViewPriceText(_storage).GetPriceText(skin)
                                                : DefaultViewPriceText().GetPriceText(skin);
}

bool SkinSeller::IsAdvertReady() const {
  return _ads->IsReadyRewarded();
}

void SkinSeller::Buy(const Skin& skin) {
  if (skin->CurrencyType == ECurrencyType::Soft) {
    BuySoftSkin(skin);
  } else if (skin->CurrencyType == ECurrencyType::Ad) {
    BuyAdSkin(skin);
  }
}

void SkinSeller::BuySoftSkin(const Skin& skin) {
  if (!_wallet->HaveCurrencyForCost(*skin)) {
    return;
  }
  // Opened before the money is taken, so that the price and the skin are stored together when Keep
  // ends the batch.
  kestrel::Preferences::Batch priceAndSkin;
  _wallet->SpendCurrency(*skin);
  if (!Keep(skin, priceAndSkin)) {
    _wallet->AddCurrency(*skin);
    return;
  }
  // Spending is reported as a negative amount: a price of 500 goes out as -500.
  _analytics->SendEventSoftCurrency(ESoftCurrencyCategory::BuyItem, skin->Name,
                                    ESoftCurrencyScreen::Shop, -skin->CurrencyValue);
  OnObtained(skin);
}

void SkinSeller::BuyAdSkin(const Skin& skin) {
  // The promotion goes first; an advert is tried only when no promotion is ready.
  if (_showVideo->IsReady()) {
    ShowPromotion(skin);
  } else if (IsAdvertReady()) {
    ShowAdvert(skin);
  }
}

// This video counts however the viewer leaves it.
void SkinSeller::ShowPromotion(const Skin& skin) {
  const auto finish = [this, skin](bool clickDownload) {
    RewardComplitedView(skin);
    _analytics->SendEventCustomVideo(EVideoAdsWatchPlacement::MainScreen, clickDownload);
  };
  _showVideo->Show({this, finish});
}

void SkinSeller::ShowAdvert(const Skin& skin) {
  const auto finish = [this, skin](services::EShowResult result) {
    // An advert with any other result earns nothing, yet is still reported.
    if (result == services::EShowResult::Finished) {
      RewardComplitedView(skin);
    }
    _analytics->SendEventVideoAdsWatch(EVideoAdsWatchPlacement::MainScreen, result);
  };
  _ads->ShowRewarded({this, finish});
}

// The count can be past the price, since a price can be lowered.
void SkinSeller::RewardComplitedView(const Skin& skin) {
  // With a price of 3 and 2 views counted, this one makes 3 and the skin is given. The count is
  // saved before the sale, so if Keep fails it stays at 3, and the next video makes 4 and tries
  // again.
  _storage->AddGetProgress(skin->Name, 1);
  _storage->Save();
  if (!IsOwned(*skin) && _storage->GetGetProgress(skin->Name) >= skin->CurrencyValue) {
    if (kestrel::Preferences::Batch skinOnly; Keep(skin, skinOnly)) {
      OnObtained(skin);
    }
  } else {
    OnViewCounted(skin);
  }
  _statistics->Increment(EStatisticType::AdsWatch);
}

// A skin whose sale did not reach the disk would be gone after a restart, so it is taken back
// at once, and the sale is not shown.
bool SkinSeller::Keep(const Skin& skin, kestrel::Preferences::Batch& sale) {
  // Noted before adding, so that a failed sale does not remove a skin the player already had.
  const bool wasOwned = _storage->SkinThereIs(skin->Name);
  _storage->AddSkin(skin->Name);
  _storage->Save();
  if (sale.End()) {
    return true;
  }
  if (!wasOwned) {
    _storage->RemoveSkin(skin->Name);
  }
  return false;
}

}  // namespace ringfall::shop
