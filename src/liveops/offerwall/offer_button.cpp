/*
 * Runs the logic of the button that leads to an offer. A press goes to the delegate that the owner
 * has set, and showing the button first dresses it and then raises Show. The lobby kind sends a
 * caption and a currency icon, and sends the caption again when the language changes.
 */
#include "liveops/offerwall/offer_button.h"

#include "liveops/offerwall/offer_item.h"
#include "lobby/icons/icons_data_provider.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::liveops {

void OfferwallInfoController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  binder->AddListenerObject(LogicUnit::ButtonOfferPress, this, [this] { _onPress(); });
}

void OfferwallInfoController::ShowButton(const OfferItemData& offer) {
  if (!std::exchange(_isShown, true)) {
    // Goes before Show, so that the button appears with its caption and icon already in place.
    Dress(offer);
    _binder->InvokeEvent(LogicUnit::Show);
  }
}

OfferwallInfoControllerLobby::OfferwallInfoControllerLobby(
    std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<lobby::IIconsDataProvider> icons)
    : _translator(std::move(translator)), _icons(std::move(icons)) {
  _translator->OnLanguageChange.Add(this, &OfferwallInfoControllerLobby::SendMessage);
}

void OfferwallInfoControllerLobby::Dispose() {
  OfferwallInfoController::Dispose();
  // The base class drops only the press delegate, so the language event has to be left here.
  _translator->OnLanguageChange.RemoveAll(this);
}

void OfferwallInfoControllerLobby::Dress(const OfferItemData& offer) {
  SendMessage();
  _binder->InvokeEvent(LogicUnit::SetCurrency, _icons->GetCurrencySprite(offer.CurrencyType));
}

void OfferwallInfoControllerLobby::SendMessage() {
  _binder->InvokeEvent(LogicUnit::SetMessage, _translator->Get("OFFERWALL_BUTTON"));
}

}  // namespace ringfall::liveops
