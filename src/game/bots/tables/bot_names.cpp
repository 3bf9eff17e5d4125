/*
 * Loads a list of names and picks one from a bot's id by scaling, with no random draw.
 */
#include "game/bots/tables/bot_names.h"

#include "core/providers/json_table.h"
#include "kestrel/support/math.h"
#include "kestrel/support/text.h"

namespace ringfall::game {

int ScaleBotId(int id, int top) {
  constexpr float kIdRange = 10000;
  return RoundToInt(static_cast<float>(id) / kIdRange * static_cast<float>(top));
}

void BotNamesProvider::LoadData(std::string_view path) {
  _botNames = Split(ReplaceAll(core::LoadTableText(*_resourceProvider, path), "\r", "\n"), '\n');
  // A "\r\n" ending has become two breaks, which leaves an empty entry after each name.
  std::erase(_botNames, "");
  if (_botNames.empty()) {
    throw Error("Error. No bot names in {}.", path);
  }
}

std::string BotNamesProvider::GetRandomBotNameById(int id) const {
  if (_botNames.empty()) {
    throw Error("Error. Data not loaded.");
  }
  const int count = static_cast<int>(_botNames.size());
  // With 50 names, id 0 scales to 0 and is raised to 1, the first name; id 10000 gives 50, the
  // last.
  return _botNames[std::clamp(ScaleBotId(id, count), 1, count) - 1];
}

}  // namespace ringfall::game
