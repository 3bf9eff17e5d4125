#pragma once

#include "core/wallet/currency_storage.h"
#include "kestrel/ui/text.h"

namespace ringfall::lobby {

// Keeps the soft and hard balances on the screen.
class DrawBalanceView final : public Component {
 public:
  void Initialize(const std::shared_ptr<core::IWallet>& currencyStorage);

  // Either may be empty.
  Handle<Text> SoftCurrencyCountText;
  Handle<Text> HardCurrencyCountText;

 private:
  void Draw(core::ECurrencyType currency, int balance) const;
};

}  // namespace ringfall::lobby
