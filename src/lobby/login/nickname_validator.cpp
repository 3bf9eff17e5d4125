/*
 * Checks a nickname for length and then for characters, and gives a translated reason for a
 * refusal.
 */
#include "lobby/login/nickname_validator.h"

#include "kestrel/support/text.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::lobby {
namespace {

// In UTF-16 units, so that an emoji counts twice.
int LengthOf(std::string_view text) {
  int length = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    // Characters above U+FFFF take a surrogate pair in UTF-16.
    length += character > 0xFFFF ? 2 : 1;
  }
  return length;
}

bool IsLetterOrDigit(char c) {
  return ('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9');
}

}  // namespace

bool NicknameValidator::Validate(std::string_view nickname, std::string& error) const {
  const int length = LengthOf(nickname);
  // Length is judged first, so "a!" is refused as too short and not for its character.
  if (length < kMinLength || length > kMaxLength) {
    error = _translator->Get("ERROR_NICKNAME_LENGTH");
    return false;
  }
  // This looks at bytes. "Zoë1" passes the length test with 4 units, but the bytes of "ë" lie
  // outside the ASCII ranges.
  const bool isPlain = std::ranges::all_of(nickname, IsLetterOrDigit);
  error = isPlain ? "" : _translator->Get("ERROR_NICKNAME_CHARS");
  return isPlain;
}

}  // namespace ringfall::lobby
