/*
 * Fills and shows the skip dialog from the data sent with the Show event and passes button presses
 * back through the binder. The view decides nothing itself: a press only sends an event, and the
 * dialog stays up until Close arrives.
 */
#include "liveops/daily_tasks/skip_message_view.h"

#include "core/wallet/amount_text.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::liveops {

using Unit = EDailyTaskSkipMessageLogicUnit;

void DailyTaskSkipMessageView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  binder->AddListenerObject(Unit::Show, this, &DailyTaskSkipMessageView::Open);
  binder->AddListenerObject(Unit::Close, this, [this] { Group->SetShown(false); });
  ButtonApply->OnClick.Add(Sender(Unit::ButtonApplyPress));
  ButtonCancel->OnClick.Add(Sender(Unit::ButtonCancelPress));
  ButtonClose->OnClick.Add(Sender(Unit::ButtonCancelPress));
}

void DailyTaskSkipMessageView::Open(const DailyTaskSkipMessageWindowData& data) {
  Group->SetShown(true);
  TextMessageTitle->SetText(data.Message);
  TextSkipMessage->SetText(data.MessageSkip);
  TextSkipPrice->SetText(core::AmountText(data.PriceSkip));
  ImageCurrencySkip->SetSprite(data.SpriteSkipIcon);
  // Price and icon are filled whatever this flag says; it only decides whether VesselSkip is
  // shown.
  VesselSkip->SetActive(data.IsShowSkipPrice);
  TextComplitedMessage->SetText(data.MessageComplited);
  TextComplitedPrice->SetText(core::AmountText(data.PriceComplited));
  ImageCurrencyComplited->SetSprite(data.SpriteComplitedIcon);
  ButtonApply->SetInteractable(data.ButtonApplyEnable);
}

}  // namespace ringfall::liveops
