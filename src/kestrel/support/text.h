#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kestrel/support/type_name.h"

// Text is UTF-8. Nothing here depends on the locale.
namespace kestrel {

std::string_view Trim(std::string_view text);
// Keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Fills "{0}", "{1}"… in a text that is only known at run time, such as a translation. Other braces
// stay as they are.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);
template <class... Values>
std::string Fill(std::string_view text, const Values&... values) {
  return FillPlaceholders(text, {fmt::format("{}", values)...});
}

// The whole text, blanks around it aside, must be one number in range. Floats must be finite, and
// may have "." or "," before the fraction.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// The shortest text that reads back as the same float.
std::string FormatFloat(float value);

// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::size_t CountCharacters(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t count);

}  // namespace kestrel
