/*
 * Converts between an Address and its "HOST:PORT" text.
 */
#include "relay/transport/address.h"

#include <fmt/format.h>

#include <charconv>

namespace relay {

std::optional<Address> Address::Parse(std::string_view text) {
  constexpr std::string_view kHostCharacters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";
  const size_t colon = text.find_first_not_of(kHostCharacters);
  // The first character that no host may contain must be the colon, and it must not come first, as
  // in ":80".
  if (colon == 0 || colon == std::string_view::npos || text[colon] != ':') {
    return std::nullopt;
  }
  Address address{std::string(text.substr(0, colon))};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.Port);
  // Refuses an empty port, one over 65535, and anything after the digits, as in "host:80x".
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return address;
}

std::string Address::ToString() const {
  return fmt::format("{}:{}", Host, Port);
}

}  // namespace relay
