/*
 * Prepares an offer's texts and icons for the window and passes the player's answer on. Show keeps
 * the caller's delegate and sends the finished data to the view; each button, as well as a call to
 * Close, then ends in Answer.
 */
#include "liveops/offerwall/offer_window.h"

#include "core/audio/click.h"
#include "liveops/offerwall/offer_item.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::liveops {

OfferwallWindowController::OfferwallWindowController(
    std::shared_ptr<lobby::IIconsDataProvider> icons,
    std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<core::IAudioController> audio)
    : _icons(std::move(icons)), _translator(std::move(translator)), _audio(std::move(audio)) {}

void OfferwallWindowController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  binder->AddListenerObject(LogicUnit::ButtonSelectPress, this, [this] { Answer(true); });
  binder->AddListenerObject(LogicUnit::ButtonClosePress, this, [this] { Answer(false); });
}

void OfferwallWindowController::Show(const OfferItemData& offerItem, Delegate<bool> onWindowClose) {
  // Replaces the delegate of an earlier Show, which then gets no answer if the window was still
  // open.
  _onWindowClose = std::move(onWindowClose);
  const std::string prize = std::to_string(offerItem.Prize);
  const OfferwallWindowData data{.Title = Highlighted("OFFERWALL_WINDOW_TITLE", offerItem.Title),
                                 .Caption = Highlighted("OFFERWALL_WINDOW_CAPTION", prize),
                                 .ButtonText = Highlighted("OFFERWALL_WINDOW_BUTTON", prize),
                                 .OfferIcon = offerItem.Icon,
                                 .CurrencyIcon = _icons->GetCurrencySprite(offerItem.CurrencyType)};
  _binder->InvokeEvent(LogicUnit::Show, data);
}

std::string OfferwallWindowController::Highlighted(std::string_view key,
                                                   std::string_view value) const {
  // The color goes around the value here, so the translations need not carry it.
  return Fill(_translator->Get(key), fmt::format("<color=yellow>{}</color>", value));
}

void OfferwallWindowController::Answer(bool isSelected) {
  core::PlayClick(*_audio);
  // Closing comes before the answer, so a delegate that shows the window again does not have it
  // closed by this same call.
  _binder->InvokeEvent(LogicUnit::Close);
  // After a quick second press there is no delegate left to call, so one offer is not answered
  // twice.
  _onWindowClose.CallOnce(isSelected);
}

}  // namespace ringfall::liveops
