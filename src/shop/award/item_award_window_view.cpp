/*
 * Shows one award and reports the popup's two buttons to the logic. Open sets the texts and the
 * image for the award's kind, then leaves it to Align to fit the frame around them.
 */
#include "shop/award/item_award_window_view.h"

namespace ringfall::shop {

using enum EItemAwardWindowLogicKestrel;

void ItemAwardWindowView::BinderInitialize(core::BinderRef<EItemAwardWindowLogicKestrel> binder) {
  _binder = binder;
  _binder->AddListenerObject(Show, this, &ItemAwardWindowView::Open);
  _binder->AddListenerObject(Close, this, [this] { Group->SetShown(false); });
  ButtonSelect->OnClick.Add(Sender(ButtonSelectPress));
  ButtonClose->OnClick.Add(Sender(ButtonClosePress));
}

void ItemAwardWindowView::Open(const ItemAwardWindowData& award) {
  const bool isSkin = award.ContentType == EItemAwardContentType::Skin;
  Group->SetShown(true);
  VesselSkin->SetActive(isSkin);
  VesselCurrency->SetActive(!isSkin);
  (isSkin ? ImageSkin : ImageCurrency)->SetSprite(award.Sprite);
  TextTitle->SetText(award.Title);
  TextButton->SetText(award.ButtonText);
  TextCaption->SetText(award.Caption);
  // A skin's caption is empty, and its object is then switched off rather than left blank.
  TextCaption->Object().SetActive(!award.Caption.empty());
  StartRoutine(Align());
}

Routine ItemAwardWindowView::Align() {
  // The content's size is read a frame later, when the layout has had time to take in the new
  // texts.
  co_await NextFrame();
  RectWindow->SetSizeDelta(RectContent->Size() + Margin);
}

}  // namespace ringfall::shop
