#pragma once

#include <string_view>

namespace kestrel {

// The full name of T, for messages. T may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr auto first = signature.find("T = ") + 4;
  return signature.substr(first, signature.find_first_of(";]", first) - first);
}

struct TypeInfo {
  std::string_view Name;
};

// Identifies a type by address, without run-time type information.
using TypeKey = const TypeInfo*;

template <class T>
inline constexpr TypeInfo kTypeInfo{TypeName<T>()};

template <class T>
inline constexpr TypeKey kTypeKey = &kTypeInfo<T>;

}  // namespace kestrel

// The game uses the engine's names unqualified.
namespace ringfall {
using namespace kestrel;
}
