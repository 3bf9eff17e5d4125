/*
 * Connects the two kinds of offer button to their logic: Show and Hide switch an object on and
 * off, and a click goes back as ButtonOfferPress. The lobby view also takes a caption and a
 * currency icon.
 */
#include "liveops/offerwall/offer_button_view.h"

#include "kestrel/scene/scene_object.h"

namespace ringfall::liveops {

using Unit = EOfferwallInfoLogicUnit;

void OfferwallInfoLobbyView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  // Switches the view's own object, and the animations run only while that is active.
  binder->AddListenerObject(Unit::Show, this, [this] { Object().SetActive(true); });
  binder->AddListenerObject(Unit::Hide, this, [this] { Object().SetActive(false); });
  binder->AddListenerObject(Unit::SetMessage, this,
                            [this](const std::string& text) { MessageText->SetText(text); });
  binder->AddListenerObject(Unit::SetCurrency, this, [this](const std::shared_ptr<Texture>& icon) {
    CurrencyImage->SetSprite(icon);
  });
  OfferButton->OnClick.Add(Sender(Unit::ButtonOfferPress));
}

void OfferwallInfoLobbyView::OnEnable() {
  Flashing->Play();
  Oscillation->Play();
}

void OfferwallInfoLobbyView::OnDisable() {
  Flashing->Stop();
  Oscillation->Stop();
}

void OfferwallInfoGameView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  // Only the button's object is switched here, so the view's own object keeps its state.
  binder->AddListenerObject(Unit::Show, this, [this] { RewardButton->Object().SetActive(true); });
  binder->AddListenerObject(Unit::Hide, this, [this] { RewardButton->Object().SetActive(false); });
  RewardButton->OnClick.Add(Sender(Unit::ButtonOfferPress));
}

}  // namespace ringfall::liveops
