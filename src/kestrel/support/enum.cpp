/*
 * Parses an enum's declaration text into parallel lists of names and numbers, which the lookups
 * then search linearly.
 */
#include "kestrel/support/enum.h"

#include <algorithm>

#include "kestrel/support/text.h"

namespace kestrel::detail {

EnumTable::EnumTable(std::string_view declaration) {
  int number = 0;
  while (!Trim(declaration).empty()) {
    const auto entry = declaration.substr(0, declaration.find(','));
    // The last entry has no comma after it, so the length is capped at what remains.
    declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));
    const auto equals = entry.find('=');
    if (equals != std::string_view::npos) {
      number = ParseInt(entry.substr(equals + 1)).value();
    }
    // The names are views into the declaration, whose text must outlive the table.
    _names.push_back(Trim(entry.substr(0, equals)));
    // Counting goes on from the latest explicit value: "A, B = 5, C" gives 0, 5, 6.
    _numbers.push_back(number++);
  }
}

bool EnumTable::Has(long long number) const {
  return std::find(_numbers.begin(), _numbers.end(), number) != _numbers.end();
}

std::string EnumTable::NameOf(int number) const {
  // When two names share a number, the one declared first is returned.
  const auto found = std::find(_numbers.begin(), _numbers.end(), number);
  return found == _numbers.end() ? std::to_string(number)
                                 : std::string(_names[found - _numbers.begin()]);
}

std::optional<int> EnumTable::NumberOf(std::string_view name) const {
  const auto found = std::find(_names.begin(), _names.end(), name);
  return found == _names.end() ? std::nullopt : std::optional(_numbers[found - _names.begin()]);
}

}  // namespace kestrel::detail
