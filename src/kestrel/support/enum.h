#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "kestrel/support/type_name.h"

// Declares an enum class whose values know their names. Use it at namespace scope; explicit values
// must be decimal literals.
//
//   KESTREL_ENUM(EFruit, Apple, Pear, Plum = 5);
#define KESTREL_ENUM(Name, ...)                                       \
  enum class Name { __VA_ARGS__ };                                    \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
    return #__VA_ARGS__;                                              \
  }                                                                   \
  static_assert(true)

namespace kestrel {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumDeclaration(value);
};

namespace detail {
class EnumTable {
 public:
  explicit EnumTable(std::string_view declaration);

  const std::vector<int>& Numbers() const { return _numbers; }
  bool Has(long long number) const;
  std::string NameOf(int number) const;
  std::optional<int> NumberOf(std::string_view name) const;

 private:
  std::vector<int> _numbers;
  std::vector<std::string_view> _names;
};

template <NamedEnum E>
const EnumTable& TableOf() {
  static const EnumTable table(EnumDeclaration(E{}));
  return table;
}
}  // namespace detail

// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
  return detail::TableOf<E>().NameOf(static_cast<int>(value));
}

// The name must match in case.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  const auto number = detail::TableOf<E>().NumberOf(name);
  return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromNumber(long long number) {
  return detail::TableOf<E>().Has(number) ? std::optional(static_cast<E>(number)) : std::nullopt;
}

// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const int number : detail::TableOf<E>().Numbers()) {
    values.push_back(static_cast<E>(number));
  }
  return values;
}

}  // namespace kestrel

// "{}" formats a named enum as its name.
template <kestrel::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, format_context& context) const {
    return formatter<std::string_view>::format(kestrel::EnumName(value), context);
  }
};
