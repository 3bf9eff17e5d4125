/*
 * Looks for the first offer that the player may be shown, trying the ids from 0 up and stopping at
 * the first that passes. The texts are tested first, then the package and the record of taken
 * offers, and last the play counters. Picking changes nothing, so an offer stays available until
 * someone marks it as taken.
 */
#include "liveops/offerwall/offer_picker.h"

#include "liveops/counters/app_runtime.h"
#include "liveops/counters/game_statistic_storage.h"
#include "liveops/offerwall/offer_providers.h"
#include "liveops/offerwall/offer_storage.h"
#include "services/plugins/remote/file_id.h"

namespace ringfall::liveops {
namespace {

// Empty text fails, as does text with a space, a control character or DEL. The lambda takes an
// unsigned char because a byte above 0x7f could be negative as a plain char, and would then count
// as below a space.
bool FitsInLink(std::string_view text) {
  return !text.empty() &&
         std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// The list may come from outside, and its texts go into a file's path and into a link.
bool IsSound(const OfferItemData& offer) {
  return !offer.Title.empty() && services::IsFileId(offer.ImageID) &&
         FitsInLink(offer.PackageNameAndroid);
}

}  // namespace

OfferPicker::OfferPicker(std::shared_ptr<IOfferwallStorage> storage,
                         std::shared_ptr<IAppRuntime> runtime,
                         std::shared_ptr<IGameStatisticStorage> statistics)
    : _storage(std::move(storage)),
      _runtime(std::move(runtime)),
      _statistics(std::move(statistics)) {}

std::optional<OfferItemData> OfferPicker::PickFreeOffer(const IOfferwallDataProvider& offers,
                                                        std::string_view ownPackageName) const {
  if (!_runtime->Enable()) {
    return std::nullopt;
  }
  // The index serves as the id to ask for: a list of 3 offers is asked for ids 0, 1 and 2, so an
  // offer with id 3 would not be found.
  for (int index = 0; index < offers.OffersCount(); ++index) {
    const std::optional<OfferItemData> offer = offers.GetOffer(index);
    if (offer && IsSound(*offer) && offer->PackageNameAndroid != ownPackageName &&
        !_storage->GetOfferShowState(offer->Id) && HasPlayedEnough(*offer)) {
      return offer;
    }
  }
  return std::nullopt;
}

bool OfferPicker::HasPlayedEnough(const OfferItemData& offer) const {
  // With a TotalTime of 900 and a LastTotalTime of 600, 300 seconds count, which just meets a
  // MinTotalTime of 300.
  return _runtime->TotalTime() - _storage->LastTotalTime() >= offer.MinTotalTime &&
         _runtime->NumberLaunch() - _storage->LastNumberLaunch() >= offer.MinNumberLaunch &&
         _statistics->Get(EStatisticType::AdsWatch) >= offer.MinAdsCount &&
         _statistics->Get(EStatisticType::GameStart) >= offer.MinGameStart &&
         _statistics->Get(EStatisticType::GameWin) >= offer.MinGameWin &&
         _statistics->Get(EStatisticType::GameLose) >= offer.MinGameLose;
}

}  // namespace ringfall::liveops
