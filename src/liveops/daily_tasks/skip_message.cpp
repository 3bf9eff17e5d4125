/*
 * Fills and shows the message that offers to skip a daily task, and passes the player's answer to
 * the caller. BinderInitialize has to run before Show, which sends its data through the binder.
 * The wallet and the adverts are only asked whether the skip can be paid for; the caller acts on
 * the answer.
 */
#include "liveops/daily_tasks/skip_message.h"

#include "services/plugins/ads/ads.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::liveops {

using core::ECurrencyType;

DailyTaskSkipMessageController::DailyTaskSkipMessageController(
    std::shared_ptr<lobby::IIconsDataProvider> icons,
    std::shared_ptr<services::ITranslator> translator, std::shared_ptr<core::IWallet> wallet,
    std::shared_ptr<services::IAds> ads)
    : _icons(std::move(icons)),
      _translator(std::move(translator)),
      _wallet(std::move(wallet)),
      _ads(std::move(ads)) {}

void DailyTaskSkipMessageController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  // Both buttons use up the same callback, so a second press, or a press on the other button,
  // gives no second answer.
  binder->AddListenerObject(LogicUnit::ButtonApplyPress, this,
                            [this] { _onClosed.CallOnce(true); });
  binder->AddListenerObject(LogicUnit::ButtonCancelPress, this,
                            [this] { _onClosed.CallOnce(false); });
}

void DailyTaskSkipMessageController::Show(ECurrencyType skipCurrency, int skipPrice,
                                          ECurrencyType complitedCurrency, int complitedPrice,
                                          Delegate<bool> onClosed) {
  // Stored before the window appears, so that the first press finds it. It replaces the callback
  // of an earlier Show, which then gets no answer if it was still waiting.
  _onClosed = std::move(onClosed);
  const bool isAdvert = skipCurrency == ECurrencyType::Ad;
  // The texts, icons and button state are taken once, at this moment. If the balance changes or an
  // advert becomes ready while the message is open, the button keeps its state until the next
  // Show.
  const DailyTaskSkipMessageWindowData data{
      .Message = _translator->Get("DAILY_TASK_MSG"),
      .MessageSkip = _translator->Get(isAdvert ? "DAILY_TASK_MSG_SKIP_AD" : "DAILY_TASK_MSG_SKIP"),
      .MessageComplited = _translator->Get("DAILY_TASK_MSG_COMPLITED"),
      .PriceSkip = skipPrice,
      .PriceComplited = complitedPrice,
      .SpriteSkipIcon = _icons->GetCurrencySprite(skipCurrency),
      .SpriteComplitedIcon = _icons->GetCurrencySprite(complitedCurrency),
      .ButtonApplyEnable = GetButtonApplyEnableState(skipCurrency, skipPrice),
      .IsShowSkipPrice = !isAdvert};
  _binder->InvokeEvent(LogicUnit::Show, data);
}

bool DailyTaskSkipMessageController::GetButtonApplyEnableState(ECurrencyType skipCurrency,
                                                               int skipPrice) const {
  // For an advert the price plays no part, only whether one is ready. With a price of 50 in
  // another currency, the wallet has to cover 50.
  return skipCurrency == ECurrencyType::Ad ? _ads->IsReadyRewarded()
                                           : _wallet->HaveCurrencyForCost(skipCurrency, skipPrice);
}

}  // namespace ringfall::liveops
