/*
 * Builds the SQL-like text that the lobby matches against the properties a room publishes.
 */
#include "services/network/rooms/matchmaking_rules.h"

#include "core/profile/shared_data.h"
#include "liveops/ab_tests/landing_area_time.h"
#include "services/network/rooms/room_keys.h"

namespace ringfall::services {

EloMatchmakingRules::EloMatchmakingRules(
    std::shared_ptr<core::SharedData> sharedData,
    std::shared_ptr<liveops::IABTestLandingAreaTime> aBTestLandingAreaTime)
    : _sharedData(std::move(sharedData)),
      _aBTestLandingAreaTime(std::move(aBTestLandingAreaTime)) {}

std::string EloMatchmakingRules::GetSqlFilter(EGameMode gameMode, int) const {
  namespace Room = NetworkProperties::Room;
  // Held in 64 bits so that shifting a rating near the end of int's range by 250 can't overflow
  // before it is brought back to int.
  const int64_t rating = _sharedData->PlayerDangerInternal;
  // Both rating bounds are exclusive: a rating of 1200 accepts 951 to 1449. The text 'FALSE' is
  // what RelayRoomCreator writes for an open room.
  return fmt::format("{} = 'FALSE' ", Room::RoomIsClosed) +
         fmt::format("AND {} == '{}' ", Room::GameMode, gameMode) +
         fmt::format("AND {} > {} ", Room::ELO, SaturateToInt(rating - AvailableEloDelta / 2)) +
         fmt::format("AND {} < {} ", Room::ELO, SaturateToInt(rating + AvailableEloDelta / 2)) +
         fmt::format("AND {} = {}", Room::ABTestTimeGroupId, _aBTestLandingAreaTime->GroupId());
}

}  // namespace ringfall::services
