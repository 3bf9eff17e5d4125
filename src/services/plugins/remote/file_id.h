#pragma once

#include <string_view>

namespace ringfall::services {

// A file identifier goes into web addresses and file paths, and may come from a remote document:
// only 1 to 128 of A-Z, a-z, 0-9, "_" and "-" pass.
constexpr bool IsFileId(std::string_view id) {
  constexpr std::string_view kAllowed =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
  constexpr std::size_t kMaxLength = 128;
  return !id.empty() && id.size() <= kMaxLength &&
         id.find_first_not_of(kAllowed) == std::string_view::npos;
}

}  // namespace ringfall::services
