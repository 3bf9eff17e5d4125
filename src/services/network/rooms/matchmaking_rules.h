#pragma once

#include <string>

#include "kestrel/support/container.h"
#include "services/network/game_mode.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::liveops {
class IABTestLandingAreaTime;
}

namespace ringfall::services {

class IMatchmakingRules {
 public:
  virtual ~IMatchmakingRules() = default;

  // The lobby filter for the rooms that the player may be put in.
  virtual std::string GetSqlFilter(EGameMode gameMode, int maxPlayers) const = 0;
};

// Open rooms of the mode whose creator is rated like the player and is in the same test group.
class EloMatchmakingRules final : public IMatchmakingRules {
 public:
  // The width of the rating window, which is centred on the player.
  static constexpr int AvailableEloDelta = 500;

  using Inject = Needs<core::SharedData, liveops::IABTestLandingAreaTime>;
  EloMatchmakingRules(std::shared_ptr<core::SharedData> sharedData,
                      std::shared_ptr<liveops::IABTestLandingAreaTime> aBTestLandingAreaTime);

  std::string GetSqlFilter(EGameMode gameMode, int maxPlayers) const override;

 private:
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<liveops::IABTestLandingAreaTime> _aBTestLandingAreaTime;
};

}  // namespace ringfall::services
