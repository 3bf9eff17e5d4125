/*
 * Cuts, replaces, parses and converts UTF-8 text without changing its input. Most functions work
 * on a view that shrinks from the front as pieces are copied to the result. The number parsers
 * share Parse, which trims and then insists on using up the whole text. Counting and shortening go
 * through DecodeUtf8, so they work in code points and not in bytes.
 */
#include "kestrel/support/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace kestrel {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars refuses a leading plus, so it is dropped here. "+-5" keeps its plus and therefore
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) {
    text.remove_prefix(1);
  }
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The end check refuses "12px", and the error code refuses a number that is out of range.
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& letter : result) {
    // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass through
    // unchanged.
    if (letter >= from && letter <= from + ('z' - 'a')) {
      letter = static_cast<char>(letter - from + to);
    }
  }
  return result;
}

// Removes one character from the front of the text, which must not be empty. At least one byte
// goes each time, so DecodeUtf8 comes to an end.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length in bytes: 0xC3 is 11000011, so 2. None means ASCII, and a
  // single one marks a continuation byte that has no lead.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) {
    return lead;
  }
  if (length == 1 || length > 4) {
    return kReplacementCharacter;
  }
  // Keeps the lead's payload bits. For 0xC3 0xA9 that is 3, and the loop makes it 3 << 6 | 0x29,
  // which is 0xE9.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, so it can start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) {
      return kReplacementCharacter;
    }
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // The smallest value that needs each length, indexed by length. It refuses longer spellings than
  // necessary, such as 0xC0 0x80 for zero.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  const bool valid = character >= kSmallest[length] && character <= 0x10FFFF && !surrogate;
  return valid ? character : kReplacementCharacter;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For blank text the search gives npos, which min turns into the full size. In the next line
  // npos + 1 wraps to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever, hence the check. Inserted text is not searched
  // again.
  for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
  return ShiftLetters(text, 'a', 'A');
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
  std::string result;
  while (!text.empty()) {
    const bool braced = text.size() >= 3 && text[0] == '{' && text[2] == '}';
    // Only one digit is read, so "{0}" to "{9}" can be filled. Anything without a matching value
    // is copied a byte at a time.
    const auto index = braced ? static_cast<std::size_t>(text[1] - '0') : values.size();
    const bool filled = index < values.size();
    result.append(filled ? std::string_view(values[index]) : text.substr(0, 1));
    text.remove_prefix(filled ? 3 : 1);
  }
  return result;
}

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = Parse<float>(ReplaceAll(text, ",", "."));
  // from_chars also accepts "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatFloat(float value) {
  return fmt::format("{}", value);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    characters.push_back(TakeCharacter(text));
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // Counts the bytes after the lead: 0xE9 needs one, giving 0xC3 and then 0xA9.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text.push_back(static_cast<char>(kLeads[following] | character >> 6 * following));
    while (following-- > 0) {
      text.push_back(static_cast<char>(0x80 | (character >> 6 * following & 0x3F)));
    }
  }
  return text;
}

std::size_t CountCharacters(std::string_view text) {
  return DecodeUtf8(text).size();
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  // Cutting between decoded characters never splits a byte sequence, and a count beyond the end
  // gives the whole text.
  return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

}  // namespace kestrel
