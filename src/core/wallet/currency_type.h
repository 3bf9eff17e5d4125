#pragma once

#include "kestrel/support/enum.h"

namespace ringfall::core {

KESTREL_ENUM(ECurrencyType, Soft = 0, Hard = 1, Ad = 3, Danger = 4);

// A price or reward: any record with these two fields.
template <class Record, class Currency>
concept ICurrencyEntity = requires(const Record& record) {
  { record.CurrencyType } -> std::convertible_to<Currency>;
  { record.CurrencyValue } -> std::convertible_to<int>;
};

}  // namespace ringfall::core
