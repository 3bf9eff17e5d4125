#pragma once

#include <string>

#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/enum.h"

namespace ringfall::services {

KESTREL_ENUM(EShowResult, Failed, Skipped, Finished);

// Flags.
enum class EAdsType { Interstitial = 1, Banner = 2, Rewarded = 4, Offerwall = 8 };

constexpr EAdsType operator|(EAdsType a, EAdsType b) {
  return static_cast<EAdsType>(static_cast<int>(a) | static_cast<int>(b));
}

// Full-screen adverts. Showing a kind that was not initialised does nothing and answers nothing.
// Disposal only forgets the listener.
class IAds : public virtual IDisposable {
 public:
  // From the start of a rewarded advert until just before its result.
  virtual bool IsShowing() const = 0;
  virtual bool IsReadyInterstitial() const = 0;
  virtual bool IsReadyRewarded() const = 0;
  virtual bool IsReadyOfferwall() const = 0;

  virtual void Initialize(EAdsType adsType) = 0;
  // The one listener: true before an advert opens, false after its result was delivered.
  virtual void SetOnShowAd(Delegate<bool> onShowAd) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // Answers at once, without waiting for the advert to close.
  virtual void ShowInterstitial(Delegate<EShowResult> onComplited) = 0;
  virtual void ShowRewarded(Delegate<EShowResult> onComplited) = 0;
  virtual void ShowOfferwall(Delegate<EShowResult> onComplited) = 0;
};

}  // namespace ringfall::services
