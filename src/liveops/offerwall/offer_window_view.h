/*
 * Declares the offer window's view, whose handles must be assigned before an offer is shown, as
 * Open uses its texts and images without checking them.
 */
#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "liveops/offerwall/offer_window.h"

namespace ringfall::liveops {

class OfferwallWindowView final : public core::WindowView<EOfferwallWindowLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EOfferwallWindowLogicUnit> binder) override;

  Handle<Text> TitleText;
  Handle<Text> ButtonText;
  Handle<Text> CaptionText;
  Handle<Image> OfferImage;
  Handle<Image> CurrencyImage;
  Handle<Button> SelectButton;
  Handle<Button> CloseButton;

 private:
  void Open(const OfferwallWindowData& data);
};

}  // namespace ringfall::liveops
