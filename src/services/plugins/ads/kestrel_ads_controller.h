/*
 * Declares the controller that joins the advert placements, the network they share and one
 * listener. Which kinds are on offer is recorded by the placement pointers alone, so there is no
 * separate flag to keep in step with them.
 */
#pragma once

#include "services/plugins/ads/ads_placements.h"

namespace ringfall::services {

// Offers interstitial and rewarded adverts; it has no banners and no offer wall.
class KestrelAdsController final : public IAds, public Listener {
 public:
  KestrelAdsController(std::string gameId, std::shared_ptr<IAdvertNetwork> network);

  bool IsShowing() const override { return _isShowing; }
  bool IsReadyInterstitial() const override;
  bool IsReadyRewarded() const override;
  bool IsReadyOfferwall() const override { return false; }

  void Initialize(EAdsType adsType) override;
  void SetOnShowAd(Delegate<bool> onShowAd) override { _onShowAd = std::move(onShowAd); }

  // Does nothing, so a banner asked for in Initialize is accepted and ignored.
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial(Delegate<EShowResult> onComplited) override;
  void ShowRewarded(Delegate<EShowResult> onComplited) override;
  void ShowOfferwall(Delegate<EShowResult> onComplited) override;

  void Dispose() override;

 private:
  std::string _gameId;
  std::shared_ptr<IAdvertNetwork> _network;
  // Null until Initialize is called with this kind, so it has to be tested before each use.
  std::unique_ptr<IAdsInterstitial> _adsInterstitial;
  std::unique_ptr<IAdsRewarded> _adsRewarded;
  Delegate<bool> _onShowAd;
  // Follows rewarded adverts only; an interstitial leaves it as it is.
  bool _isShowing = false;
};

}  // namespace ringfall::services
