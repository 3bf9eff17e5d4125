#pragma once

#include <string>

#include "services/network/game_mode.h"

namespace ringfall::services {

class IMatchmakingRules {
 public:
  virtual ~IMatchmakingRules() = default;

  // The lobby filter for the rooms that the player may be put in.
  virtual std::string GetSqlFilter(EGameMode gameMode, int maxPlayers) const = 0;
};

}  // namespace ringfall::services
