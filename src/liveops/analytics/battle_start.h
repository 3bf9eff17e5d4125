/*
 * Gathers the values that analytics report for the start of a match. The restart flag and the
 * battle values come in through separate setters, so they can be known at different moments, and
 * GetParameters then returns them as one set. Clear brings the collector back to its initial
 * state.
 */
#pragma once

#include "liveops/analytics/analytics_units.h"
#include "services/network/game_mode.h"
#include "services/plugins/analytics/analytics_parameters.h"

namespace ringfall::liveops {

// Collects the values of "battle_start".
class IAnalyticsBattleStartController {
 public:
  virtual ~IAnalyticsBattleStartController() = default;

  // True when the match is entered by "play again".
  virtual void SetAutoRestart(bool autoRestart) = 0;
  virtual void SetBattleValues(const std::string& battleId, const std::string& skinSpawns,
                               EBattleFinishMap map, EGameMode gameMode) = 0;
  virtual services::AnalyticsParameters GetParameters() const = 0;
  virtual void Clear() = 0;
};

class AnalyticsBattleStartController final : public IAnalyticsBattleStartController {
 public:
  void SetAutoRestart(bool autoRestart) override { _autoRestart = autoRestart; }
  void SetBattleValues(const std::string& battleId, const std::string& skinSpawns,
                       EBattleFinishMap map, EGameMode gameMode) override;
  services::AnalyticsParameters GetParameters() const override;
  // Assigning a fresh object resets each field together, the restart flag included, so a field
  // added later is covered without a change here.
  void Clear() override { *this = {}; }

 private:
  bool _autoRestart = false;
  services::AnalyticsValue _battleId;
  services::AnalyticsValue _skinSpawns;
  services::AnalyticsValue _map;
  services::AnalyticsValue _gameMode;
};

}  // namespace ringfall::liveops
