#pragma once

#include <cstdlib>
#include <string_view>

namespace ringfall {

// True when RINGFALL_LONG=1 asks for the long form of the endurance tests; CI runs the short one.
inline bool IsLongForm() {
  const char* value = std::getenv("RINGFALL_LONG");
  return value != nullptr && std::string_view(value) == "1";
}

// How much an endurance test does: the short amount in CI, the long one when it is asked for.
template <class T>
struct Endurance {
  T Short;
  T Long;

  T Chosen() const { return IsLongForm() ? Long : Short; }
};

}  // namespace ringfall
