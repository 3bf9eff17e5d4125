#pragma once

#include "kestrel/support/container.h"
#include "liveops/offerwall/offer_item.h"

namespace ringfall::liveops {

class IAppRuntime;
class IGameStatisticStorage;
class IOfferwallDataProvider;
class IOfferwallStorage;

// Decides which offer the player has earned.
class OfferPicker {
 public:
  using Inject = Needs<IOfferwallStorage, IAppRuntime, IGameStatisticStorage>;
  OfferPicker(std::shared_ptr<IOfferwallStorage> storage, std::shared_ptr<IAppRuntime> runtime,
              std::shared_ptr<IGameStatisticStorage> statistics);

  // The one with the lowest id that is sound, new, for another app, and past its thresholds.
  std::optional<OfferItemData> PickFreeOffer(const IOfferwallDataProvider& offers,
                                             std::string_view ownPackageName) const;

 private:
  bool HasPlayedEnough(const OfferItemData& offer) const;

  std::shared_ptr<IOfferwallStorage> _storage;
  std::shared_ptr<IAppRuntime> _runtime;
  std::shared_ptr<IGameStatisticStorage> _statistics;
};

}  // namespace ringfall::liveops
