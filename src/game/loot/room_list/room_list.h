#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kestrel/support/math.h"

namespace ringfall::game {

// Backpacks and barrels are each published as a list that is cut into numbered room properties.
inline constexpr int kRoomListParts = 10;
inline constexpr int kRoomListPartLength = 10;
inline constexpr char kEntrySeparator = ';';
inline constexpr char kFieldSeparator = ':';

std::string RoomListPartName(std::string_view listName, int index);
// One text for each property, with the separator between its entries only.
std::vector<std::string> CutIntoParts(const std::vector<std::string>& entries);

// As in "12.5!0!-3.25". It reads back exactly, since clients name things by their position.
std::string Vector3ToString(const Vec3& position);
// None unless the text is three finite numbers.
std::optional<Vec3> Vector3Parse(std::string_view text);

}  // namespace ringfall::game
