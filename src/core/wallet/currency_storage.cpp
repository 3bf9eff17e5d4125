#include "core/wallet/currency_storage.h"

#include "kestrel/support/math.h"
#include "services/plugins/store/stored_json.h"

namespace ringfall::core {

template <class Currency>
int CurrencyStorage<Currency>::GetCurrency(Currency currencyType) const {
  const int* balance = _currencies.Find(currencyType);
  return balance ? *balance : 0;
}

template <class Currency>
void CurrencyStorage<Currency>::AddCurrency(Currency currencyType, int value) {
  if (CheckAmount(currencyType, value)) {
    Change(currencyType, value);
  }
}

template <class Currency>
void CurrencyStorage<Currency>::SpendCurrency(Currency currencyType, int value) {
  if (CheckAmount(currencyType, value) && _currencies.Contains(currencyType)) {
    Change(currencyType, -value);
  }
}

template <class Currency>
bool CurrencyStorage<Currency>::HaveCurrencyForCost(Currency currencyType, int value) const {
  return _currencies.Contains(currencyType) && GetCurrency(currencyType) >= value;
}

template <class Currency>
void CurrencyStorage<Currency>::Save() {
  if (!_currencies.empty()) {
    services::SaveStored(*_playerPrefs, CurrencyPrefsKey, _currencies, _unread);
  }
}

template <class Currency>
void CurrencyStorage<Currency>::Load() {
  if (auto stored = services::LoadStored<OrderedMap<Currency, int>>(*_playerPrefs, CurrencyPrefsKey,
                                                                    _unread)) {
    _currencies = std::move(*stored);
  }
}

template <class Currency>
bool CurrencyStorage<Currency>::CheckAmount(Currency currencyType, int value) {
  if (value < 0) {
    Log::Error("Error. Currency value {} for type {} cannot be less than zero.", value,
               currencyType);
  }
  return value >= 0;
}

template <class Currency>
void CurrencyStorage<Currency>::Change(Currency currencyType, int by) {
  const int balance = SaturateToInt(std::int64_t{GetCurrency(currencyType)} + by);
  _currencies[currencyType] = balance;
  // A listener that throws must not cost the player the change.
  Guarded([&] { this->OnChange(currencyType, balance); });
  Save();
}

template class CurrencyStorage<ECurrencyType>;

}  // namespace ringfall::core
