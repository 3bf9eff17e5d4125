/*
 * Declares the two views of the offer button, one for the lobby and one for a match. Both use the
 * same events, so the logic need not know which of them it drives.
 */
#pragma once

#include "core/animations/oscillation_animation.h"
#include "core/lbv/view.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/text.h"
#include "liveops/offerwall/offer_button.h"

namespace ringfall::liveops {

// Flashes and wobbles for as long as its object is active.
class OfferwallInfoLobbyView final : public core::View<EOfferwallInfoLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EOfferwallInfoLogicUnit> binder) override;
  void OnEnable() override;
  void OnDisable() override;

  Handle<Text> MessageText;
  Handle<Image> CurrencyImage;
  Handle<Button> OfferButton;
  Handle<core::FlashingColorAnimation> Flashing;
  Handle<core::OscillationAnimation> Oscillation;
};

// Has no place for a caption or an icon, because the match's controller sends neither.
class OfferwallInfoGameView final : public core::View<EOfferwallInfoLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EOfferwallInfoLogicUnit> binder) override;

  Handle<Button> RewardButton;
};

}  // namespace ringfall::liveops
