/*
 * Fills the popup for a skin or for a currency and passes the pressed button on to the caller's
 * callback. Both ways in store the callback first and send Show afterwards, so that a press finds
 * it in place. The main button answers true and the close button false, and neither sends Close
 * from here.
 */
#include "shop/award/item_award_window.h"

#include "services/plugins/localization/translator.h"

namespace ringfall::shop {

using enum EItemAwardWindowLogicKestrel;

void ItemAwardWindowController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(ButtonSelectPress, this, [this] { _onClosed.CallOnce(true); });
  _binder->AddListenerObject(ButtonClosePress, this, [this] { _onClosed.CallOnce(false); });
}

void ItemAwardWindowController::ShowSkin(std::shared_ptr<const Texture> sprite,
                                         const std::string& title, Delegate<bool> onClosed) {
  // A callback still waiting from an earlier award is replaced, and so never gets its answer.
  _onClosed = std::move(onClosed);
  _binder->InvokeEvent(Show,
                       ItemAwardWindowData{std::move(sprite), title, _translator->Get("SELECT"), "",
                                           EItemAwardContentType::Skin});
}

void ItemAwardWindowController::ShowCurrency(core::ECurrencyType currencyType,
                                             const std::string& title, const std::string& caption,
                                             Delegate<bool> onClosed) {
  _onClosed = std::move(onClosed);
  _binder->InvokeEvent(Show, ItemAwardWindowData{_iconProvider->GetCurrencyBigSprite(currencyType),
                                                 title, _translator->Get("TAKE"), caption,
                                                 EItemAwardContentType::Currency});
}

}  // namespace ringfall::shop
