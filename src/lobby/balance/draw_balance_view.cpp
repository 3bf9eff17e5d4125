/*
 * Writes both balances once at the start, then rewrites a label whenever the wallet reports a
 * change.
 */
#include "lobby/balance/draw_balance_view.h"

#include "core/wallet/amount_text.h"

namespace ringfall::lobby {

using enum core::ECurrencyType;

void DrawBalanceView::Initialize(const std::shared_ptr<core::IWallet>& currencyStorage) {
  currencyStorage->OnChange.Add(this, &DrawBalanceView::Draw);
  Draw(Soft, currencyStorage->GetCurrency(Soft));
  Draw(Hard, currencyStorage->GetCurrency(Hard));
}

void DrawBalanceView::Draw(core::ECurrencyType currency, int balance) const {
  const Handle<Text>& text = currency == Soft ? SoftCurrencyCountText : HardCurrencyCountText;
  // The choice above gives every currency but Soft the hard label, so this test keeps other
  // currencies out of it.
  if (text && (currency == Soft || currency == Hard)) {
    text->SetText(core::AmountText(balance));
  }
}

}  // namespace ringfall::lobby
