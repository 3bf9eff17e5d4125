/*
 * Spaces the digits without their sign and puts the sign back last, so -1500 becomes "-1 500".
 */
#include "core/wallet/amount_text.h"

#include <algorithm>
#include <cstdlib>

namespace ringfall::core {

std::string AmountText(int amount) {
  std::string digits = std::to_string(std::llabs(amount));
  digits.insert(digits.size() - std::min<std::size_t>(digits.size(), 3), " ");
  return amount < 0 ? "-" + digits : digits;
}

}  // namespace ringfall::core
