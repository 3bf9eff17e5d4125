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

// A stored balance that is no whole number within the range of int, as another program may leave
// it, is read as the whole coins in it: a fraction is rounded down, and a number beyond the range
// is held at its end, as the wallet's own sums are. One that is no number is not read, and the
// currency reads as never added. Either way the stored text is first copied aside as it was.
template <class Currency>
void CurrencyStorage<Currency>::Load() {
  const auto stored =
      services::LoadStored<OrderedMap<Currency, Json>>(*_playerPrefs, CurrencyPrefsKey, _unread);
  if (!stored) {
    return;
  }
  OrderedMap<Currency, int> currencies;
  std::vector<std::string> notAsStored;
  std::vector<std::pair<std::string, Json>> notNumbers;
  for (const auto& [currencyType, balance] : *stored) {
    const std::string name = fmt::format("{}", currencyType);
    if (!balance.IsNumber()) {
      notNumbers.emplace_back(name, balance);
      notAsStored.push_back(fmt::format("{} {} is not read", name, balance.Dump()));
      continue;
    }
    const double value = balance.AsDouble();
    currencies[currencyType] = FloorToInt(value);
    if (currencies[currencyType] != value) {
      notAsStored.push_back(
          fmt::format("{} {} is read as {}", name, balance.Dump(), currencies[currencyType]));
    }
  }
  _currencies = std::move(currencies);
  if (notAsStored.empty()) {
    return;
  }
  Log::Warning("Warning. The stored \"{}\" holds balances that are not whole coins: {}.",
               CurrencyPrefsKey, fmt::format("{}", fmt::join(notAsStored, ", ")));
  // Without a copy, what is no number stays in the stored text until the currency changes.
  if (!_playerPrefs->KeepCopy(CurrencyPrefsKey, "is not read as it was stored")) {
    for (const auto& [name, balance] : notNumbers) {
      _unread.KeepMember(name, balance, std::nullopt);
    }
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
