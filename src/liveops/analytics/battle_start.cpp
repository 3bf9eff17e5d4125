/*
 * Holds the values that describe a starting battle and hands them out as event parameters.
 */
#include "liveops/analytics/battle_start.h"

namespace ringfall::liveops {

void AnalyticsBattleStartController::SetBattleValues(const std::string& battleId,
                                                     const std::string& skinSpawns,
                                                     EBattleFinishMap map, EGameMode gameMode) {
  _battleId = battleId;
  _skinSpawns = skinSpawns;
  // Converted to text at once through EnumName, not through the table that "battle_finish" uses
  // for its map.
  _map = EnumName(map);
  _gameMode = EnumName(gameMode);
}

// Changes nothing, so it can be called repeatedly. The "auto" value is not among those
// SetBattleValues sets.
services::AnalyticsParameters AnalyticsBattleStartController::GetParameters() const {
  return {{"battle_id", _battleId},
          {"skin_spawns", _skinSpawns},
          {"map", _map},
          {"current_mode", _gameMode},
          {"auto", _autoRestart}};
}

}  // namespace ringfall::liveops
