/*
 * Puts the advert kinds chosen in Initialize behind one interface and tells a single listener when
 * adverts open and end. Until Initialize has run, the placements are null and nothing is ready.
 * Each request wraps the caller's callback, so the listener hears true before the placement is
 * asked and false after the caller has had the result.
 */
#include "services/plugins/ads/kestrel_ads_controller.h"

namespace ringfall::services {
namespace {

// A kind is in the set if it adds no bit to it: for interstitial and rewarded, 5, rewarded gives 5
// | 4 = 5 and is in, while banner gives 5 | 2 = 7 and is not.
bool Contains(EAdsType set, EAdsType kind) {
  return (set | kind) == set;
}

}  // namespace

KestrelAdsController::KestrelAdsController(std::string gameId,
                                           std::shared_ptr<IAdvertNetwork> network)
    : _gameId(std::move(gameId)), _network(std::move(network)) {}

bool KestrelAdsController::IsReadyInterstitial() const {
  return _adsInterstitial && _adsInterstitial->IsReady();
}

bool KestrelAdsController::IsReadyRewarded() const {
  return _adsRewarded && _adsRewarded->IsReady();
}

// Placements are only added, so a later call with fewer kinds keeps the earlier ones.
void KestrelAdsController::Initialize(EAdsType adsType) {
  _isShowing = false;
  _network->Initialize(_gameId);
  if (Contains(adsType, EAdsType::Interstitial)) {
    _adsInterstitial = std::make_unique<KestrelAdsInterstitial>(_network);
  }
  if (Contains(adsType, EAdsType::Rewarded)) {
    _adsRewarded = std::make_unique<KestrelAdsRewarded>(_network);
  }
}

void KestrelAdsController::ShowInterstitial(Delegate<EShowResult> onComplited) {
  if (!_adsInterstitial) {
    return;
  }
  const auto complete = [this, onComplited](EShowResult result) {
    onComplited(result);
    _onShowAd(false);
  };
  _onShowAd(true);
  _adsInterstitial->Show({this, complete});
}

void KestrelAdsController::ShowRewarded(Delegate<EShowResult> onComplited) {
  if (!_adsRewarded) {
    return;
  }
  const auto complete = [this, onComplited](EShowResult result) {
    _isShowing = false;
    onComplited(result);
    _onShowAd(false);
  };
  // Set before the placement is asked, because a failure is answered at once; set afterwards, the
  // flag would stay true with no advert open.
  _isShowing = true;
  _onShowAd(true);
  _adsRewarded->Show({this, complete});
}

// Answers in every case, whereas the two methods above stay silent when their kind was not
// initialised.
void KestrelAdsController::ShowOfferwall(Delegate<EShowResult> onComplited) {
  onComplited(EShowResult::Failed);
}

void KestrelAdsController::Dispose() {
  _onShowAd = nullptr;
  _isShowing = false;
}

}  // namespace ringfall::services
