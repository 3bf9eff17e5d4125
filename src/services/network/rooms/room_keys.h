#pragma once

// The keys of the room properties that the network layer and the match timers share.
namespace ringfall::services::NetworkProperties::Room {

// The lobby lists these, and filters can test them. Only the master may write them, except C4.
inline constexpr const char* RoomName = "C0";
inline constexpr const char* MapKey = "C1";
inline constexpr const char* GameMode = "C2";
// "TRUE" takes the room out of matchmaking. Any member may write it.
inline constexpr const char* RoomIsClosed = "C4";
inline constexpr const char* ELO = "C5";
// "TRUE" once the master has set the room up.
inline constexpr const char* GamePropertySetted = "C6";
inline constexpr const char* ABTestTimeGroupId = "C7";

// Only the master may write these.
inline constexpr const char* RoomLangingAreaStartTime = "roomLandingAreaStartTime";
inline constexpr const char* RoomRoundStartTime = "roomRoundStartTime";
inline constexpr const char* kStartAirplanePoint = "startAirplanePoint";
inline constexpr const char* kFinishAirplanePoint = "finishAirplanePoint";
inline constexpr const char* kDeathAreaStepRun = "DeathAreaStepRun";
// Each is followed by a page number below kPageCount.
inline constexpr const char* kDropItems = "dropItems";
inline constexpr const char* kBarrels = "barrels";
inline constexpr int kPageCount = 10;

}  // namespace ringfall::services::NetworkProperties::Room
