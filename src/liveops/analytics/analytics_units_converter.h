/*
 * Offers one overloaded call that gives the analytics text of an enum value, with the overload
 * picked at compile time by the enum's type. Callers can depend on the interface, while the final
 * class supplies the tables. The template at the end does the actual lookup and is also used
 * directly by code that keeps tables of its own, outside the interface.
 */
#pragma once

#include "kestrel/support/ordered_map.h"
#include "liveops/ab_tests/ab_test_type.h"
#include "liveops/analytics/analytics_units.h"
#include "services/plugins/ads/ads.h"

namespace ringfall::liveops {

// The texts that events carry for enum values. A value without one throws.
class IAnalyticsUnitsConverter {
 public:
  virtual ~IAnalyticsUnitsConverter() = default;

  virtual std::string GetStringValue(ESoftCurrencyCategory value) const = 0;
  virtual std::string GetStringValue(ESoftCurrencyScreen value) const = 0;
  virtual std::string GetStringValue(EVideoAdsWatchPlacement value) const = 0;
  // An advert's result is defined by the ads service, which is why this header needs ads.h.
  virtual std::string GetStringValue(services::EShowResult value) const = 0;
  virtual std::string GetStringValue(EUiScreen value) const = 0;
  virtual std::string GetStringValue(EUiButton value) const = 0;
  virtual std::string GetStringValue(EDailyChallengeResult value) const = 0;
  virtual std::string GetStringValue(ETechProblemsId value) const = 0;
  virtual std::string GetStringValue(EABTestType value) const = 0;
};

// Has no fields, so a result depends on the argument alone and one instance can serve many users.
class AnalyticsUnitsConverter final : public IAnalyticsUnitsConverter {
 public:
  std::string GetStringValue(ESoftCurrencyCategory value) const override;
  std::string GetStringValue(ESoftCurrencyScreen value) const override;
  std::string GetStringValue(EVideoAdsWatchPlacement value) const override;
  std::string GetStringValue(services::EShowResult value) const override;
  std::string GetStringValue(EUiScreen value) const override;
  std::string GetStringValue(EUiButton value) const override;
  std::string GetStringValue(EDailyChallengeResult value) const override;
  std::string GetStringValue(ETechProblemsId value) const override;
  std::string GetStringValue(EABTestType value) const override;
};

// Looks a value up in a table of texts that is written on the spot.
template <class Unit>
std::string TextOf(Unit value, const OrderedMap<Unit, const char*>& texts) {
  // Unit is deduced from the value alone, because a braced list takes no part in deduction; that
  // is what lets callers write the table as bare braces. The result is a string of its own, so it
  // outlives the temporary table.
  return texts.At(value);
}

}  // namespace ringfall::liveops
