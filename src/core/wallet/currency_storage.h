#pragma once

#include "core/wallet/currency_type.h"
#include "kestrel/support/container.h"
#include "kestrel/support/event.h"
#include "kestrel/support/ordered_map.h"
#include "services/plugins/store/stored_remainder.h"

namespace ringfall::services {
class IPlayerPrefsSecure;
}

namespace ringfall::core {

// The player's balances. Every change is saved at once; a negative amount is logged and refused.
template <class Currency>
class ICurrencyStorage {
 public:
  virtual ~ICurrencyStorage() = default;

  virtual int GetCurrency(Currency currencyType) const = 0;
  virtual void AddCurrency(Currency currencyType, int value) = 0;
  // Can leave a negative balance: ask HaveCurrencyForCost first.
  virtual void SpendCurrency(Currency currencyType, int value) = 0;
  // False for a currency that was never added, even at a cost of 0.
  virtual bool HaveCurrencyForCost(Currency currencyType, int value) const = 0;
  virtual void Save() = 0;
  virtual void Load() = 0;

  void AddCurrency(const ICurrencyEntity<Currency> auto& amount) {
    AddCurrency(amount.CurrencyType, amount.CurrencyValue);
  }
  void SpendCurrency(const ICurrencyEntity<Currency> auto& amount) {
    SpendCurrency(amount.CurrencyType, amount.CurrencyValue);
  }
  bool HaveCurrencyForCost(const ICurrencyEntity<Currency> auto& amount) const {
    return HaveCurrencyForCost(amount.CurrencyType, amount.CurrencyValue);
  }

  // The currency and its new balance.
  Event<Currency, int> OnChange;
};

template <class Currency>
class CurrencyStorage final : public ICurrencyStorage<Currency> {
 public:
  static constexpr const char* CurrencyPrefsKey = "currencyStorage";

  using Inject = Needs<services::IPlayerPrefsSecure>;
  explicit CurrencyStorage(std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs)
      : _playerPrefs(std::move(playerPrefs)) {}

  int GetCurrency(Currency currencyType) const override;
  void AddCurrency(Currency currencyType, int value) override;
  void SpendCurrency(Currency currencyType, int value) override;
  bool HaveCurrencyForCost(Currency currencyType, int value) const override;
  void Save() override;
  void Load() override;

 private:
  static bool CheckAmount(Currency currencyType, int value);
  void Change(Currency currencyType, int by);

  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
  OrderedMap<Currency, int> _currencies;
  // Stored balances of currencies that this version does not know, and those that are no number.
  services::StoredRemainder _unread;
};

extern template class CurrencyStorage<ECurrencyType>;

using IWallet = ICurrencyStorage<ECurrencyType>;

}  // namespace ringfall::core
