#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace relay {

struct Address {
  // A host name or an IPv4 address.
  std::string Host;
  uint16_t Port = 0;

  // Reads "HOST:PORT".
  static std::optional<Address> Parse(std::string_view text);
  std::string ToString() const;

  bool operator==(const Address&) const = default;
};

}  // namespace relay
