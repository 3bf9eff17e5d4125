#pragma once

#include <string>

namespace ringfall::core {

// A blank stands before the last three digits, however many there are: " 500", "1 500", "1234 567".
std::string AmountText(int amount);

}  // namespace ringfall::core
