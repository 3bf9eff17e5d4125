/*
 * Loads aim percentages keyed by games played and turns a player's games count into the spread of
 * the bots' aim.
 */
#include "game/bots/tables/bot_dispersions.h"

#include "core/providers/json_table.h"

namespace ringfall::game {

void BotsDispersionDataProvider::LoadData(std::string_view assetPath) {
  using Table = OrderedMap<std::string, BotDispersionData>;
  std::map<int, int> dispersions;
  for (const auto& [label, record] : core::LoadTable<Table>(*_resourceProvider, assetPath)) {
    if (record.DispersionPercent <= 0) {
      throw Error("Error. DispersionPercent of {} is not positive.", label);
    }
    if (!dispersions.emplace(record.GamesCount, record.DispersionPercent).second) {
      throw Error("Error. GamesCount of {} is that of another record.", label);
    }
  }
  // Replaced only after every record has passed, so a failed load leaves the former table.
  _dispersions = std::move(dispersions);
}

float BotsDispersionDataProvider::GetDispersion(int gamesCount) const {
  if (!_dispersions) {
    throw Error("Error. Data not loaded.");
  }
  // Finds the first record whose count is not below the player's: with records at 5 and 20, 6
  // games use the second, and its 50 percent gives 0.4 * 100 / 50 = 0.8.
  const auto record = _dispersions->lower_bound(gamesCount);
  return record == _dispersions->end() ? BaseDipersion
                                       : BaseDipersion * 100 / static_cast<float>(record->second);
}

}  // namespace ringfall::game
