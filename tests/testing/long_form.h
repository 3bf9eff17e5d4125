#pragma once

#include <cstdlib>
#include <string_view>

namespace ringfall {

// True when RINGFALL_LONG=1 asks for the long form of the endurance tests; CI runs the short one.
inline bool IsLongForm() {
  const char* value = std::getenv("RINGFALL_LONG");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace ringfall
