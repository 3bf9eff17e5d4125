/*
 * Draws the offer window: Show fills in the texts and pictures, Close hides the group, and clicks
 * on the two buttons go back to the logic as events.
 */
#include "liveops/offerwall/offer_window_view.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::liveops {

using Unit = EOfferwallWindowLogicUnit;

void OfferwallWindowView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  binder->AddListenerObject(Unit::Show, this, &OfferwallWindowView::Open);
  binder->AddListenerObject(Unit::Close, this, [this] { Group->SetShown(false); });
  SelectButton->OnClick.Add(Sender(Unit::ButtonSelectPress));
  CloseButton->OnClick.Add(Sender(Unit::ButtonClosePress));
}

void OfferwallWindowView::Open(const OfferwallWindowData& data) {
  Group->SetShown(true);
  TitleText->SetText(data.Title);
  ButtonText->SetText(data.ButtonText);
  OfferImage->SetSprite(data.OfferIcon);
  CurrencyImage->SetSprite(data.CurrencyIcon);
  CaptionText->SetText(data.Caption);
  // Set on each opening, so a caption hidden for being empty returns with the next offer that has
  // one.
  CaptionText->Object().SetActive(!data.Caption.empty());
}

}  // namespace ringfall::liveops
