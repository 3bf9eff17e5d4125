/*
 * Turns lists and positions into the text of room properties, and positions back into vectors.
 */
#include "game/loot/room_list/room_list.h"

#include <fmt/format.h>

#include "kestrel/support/text.h"

namespace ringfall::game {

std::string RoomListPartName(std::string_view listName, int index) {
  return fmt::format("{}{}", listName, index);
}

// With 23 entries the parts hold 10, 10 and 3; an empty list gives no parts.
std::vector<std::string> CutIntoParts(const std::vector<std::string>& entries) {
  std::vector<std::string> parts;
  for (int index = 0; index < std::ssize(entries); ++index) {
    if (index % kRoomListPartLength == 0) {
      parts.push_back(entries[index]);
    } else {
      // Index 0 always opens a part, so back() has one to extend.
      parts.back() += kEntrySeparator + entries[index];
    }
  }
  return parts;
}

std::string Vector3ToString(const Vec3& position) {
  // The "!" differs from the entry and field separators, so a position can stand inside an entry.
  return Join({FormatFloat(position.x), FormatFloat(position.y), FormatFloat(position.z)}, "!");
}

std::optional<Vec3> Vector3Parse(std::string_view text) {
  const auto pieces = Split(text, '!');
  if (pieces.size() < 3) {
    return std::nullopt;
  }
  const auto x = ParseFloat(pieces[0]);
  const auto y = ParseFloat(pieces[1]);
  const auto z = ParseFloat(pieces[2]);
  return x && y && z ? std::optional(Vec3(*x, *y, *z)) : std::nullopt;
}

}  // namespace ringfall::game
