/*
 * Loads the league table and answers lookups by league or by rating, all through one accessor that
 * checks the table is there.
 */
#include "lobby/leagues/league_data_provider.h"

#include "core/providers/json_table.h"

namespace ringfall::lobby {

// Each league is listed once: a second entry would change the first one's range unseen.
void LeagueDataProvider::LoadData(std::string_view jsonAssetPath) {
  // Assigned once the load has returned, so a load that throws keeps the earlier table.
  _leaguesData =
      core::LoadTable<Table>(*_resourceProvider, jsonAssetPath, &Json::ParseWithUniqueNames);
}

// The reference points into the table, so do not keep it across another LoadData.
const LeagueData& LeagueDataProvider::GetLeagueData(ELeagueType leagueType) const {
  const LeagueData* league = Leagues().Find(leagueType);
  if (league == nullptr) {
    throw Error("Error. Not found data for leagueType: {}", leagueType);
  }
  return *league;
}

ELeagueType LeagueDataProvider::GetLeagueTypeFromValue(int value) const {
  for (const auto& [key, league] : Leagues()) {
    // With ranges 0 to 99 and 100 to 199, a rating of 100 falls in the second.
    if (league.LowValue <= value && value <= league.HighValue) {
      return league.LeagueType;
    }
  }
  return ELeagueType::NoLeagueYet;
}

const LeagueDataProvider::Table& LeagueDataProvider::Leagues() const {
  if (!_leaguesData) {
    throw Error("Error. Data not loaded.");
  }
  return *_leaguesData;
}

}  // namespace ringfall::lobby
