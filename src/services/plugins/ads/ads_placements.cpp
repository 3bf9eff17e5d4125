/*
 * Forwards both kinds of advert to the shared network, each under its own placement. The
 * interstitial answers by itself, so its Finished means only that the advert was handed over.
 */
#include "services/plugins/ads/ads_placements.h"

namespace ringfall::services {

KestrelAdsInterstitial::KestrelAdsInterstitial(std::shared_ptr<IAdvertNetwork> network)
    : _network(std::move(network)) {}

void KestrelAdsInterstitial::Show(Delegate<EShowResult> onComplited) {
  if (!IsReady()) {
    onComplited(EShowResult::Failed);
    return;
  }
  _network->Show(PlacementID, nullptr);
  onComplited(EShowResult::Finished);
}

KestrelAdsRewarded::KestrelAdsRewarded(std::shared_ptr<IAdvertNetwork> network)
    : _network(std::move(network)) {}

// Needs no check for readiness, since the network has to answer even when it cannot show the
// advert.
void KestrelAdsRewarded::Show(Delegate<EShowResult> onComplited) {
  _network->Show(PlacementID, std::move(onComplited));
}

}  // namespace ringfall::services
