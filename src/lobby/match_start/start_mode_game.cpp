/*
 * Turns a game mode into a request for a room and hands the answer to `RoomEntry`. `StartGame`
 * works out the room's size and picks a random enabled map, and it goes on to `RequestRoom` only
 * when the connector has joined the lobby. Matchmaking and the room with bots take the same
 * callback, so both answers arrive in `Finish`. The `_isStarting` flag covers the time from the
 * request to its answer, and stays up once the player is in a room.
 */
#include "lobby/match_start/start_mode_game.h"

#include "core/profile/shared_data.h"
#include "kestrel/support/log.h"
#include "kestrel/support/random.h"
#include "liveops/ab_tests/landing_area_time.h"
#include "lobby/match_start/map_info.h"
#include "lobby/match_start/room_entry.h"
#include "services/network/connection/connector.h"
#include "services/network/rooms/matchmaking_rules.h"
#include "services/network/rooms/room_creator.h"

namespace ringfall::lobby {

using core::EConfigProperty;

StartModeGameController::StartModeGameController(
    std::shared_ptr<core::IMainConfig> config, std::shared_ptr<RoomEntry> roomEntry,
    std::shared_ptr<RoomCreator> roomCreator, std::shared_ptr<IMapInfoDataProvider> maps,
    std::shared_ptr<PingProvider> pingProvider, std::shared_ptr<Matchmaking> matchmaking,
    std::shared_ptr<services::IMatchmakingRules> matchmakingRules,
    std::shared_ptr<core::SharedData> sharedData,
    std::shared_ptr<liveops::IABTestLandingAreaTime> landingAreaTest,
    std::shared_ptr<services::INetworkConnector> connector)
    : _config(std::move(config)),
      _roomEntry(std::move(roomEntry)),
      _roomCreator(std::move(roomCreator)),
      _maps(std::move(maps)),
      _pingProvider(std::move(pingProvider)),
      _matchmaking(std::move(matchmaking)),
      _matchmakingRules(std::move(matchmakingRules)),
      _sharedData(std::move(sharedData)),
      _landingAreaTest(std::move(landingAreaTest)),
      _connector(std::move(connector)) {}

void StartModeGameController::StartGame(EGameMode gameMode) {
  if (_isStarting) {
    return;
  }
  // `RoomSize` throws for `Nothing`. It runs before `_isStarting` is touched, so a throw leaves
  // the controller ready for another start.
  const int maxPlayers = RoomSize(*_config, gameMode);
  const auto mapKey = ChooseMap();
  if (!mapKey) {
    Log::Error("Error. No map is enabled.");
  } else if (_connector->JoinedInLobby()) {
    RequestRoom(gameMode, *mapKey, maxPlayers);
  } else {
    // Without the lobby no request is sent. This is handled like a refused request, so the player
    // gets the same message.
    Finish(gameMode, false);
  }
}

std::optional<std::string> StartModeGameController::ChooseMap() const {
  auto maps = _maps->GetAllMapsInfo();
  // The list is a local copy, so the provider keeps its disabled maps. The check for an empty list
  // comes before `Pick`, which needs something to choose from.
  std::erase_if(maps, [](const MapInfoData& map) { return !map.Enabled; });
  return maps.empty() ? std::nullopt : std::optional(Random::Current().Pick(maps).Key);
}

// A player whose lag would spoil the match for others gets a room with only bots.
void StartModeGameController::RequestRoom(EGameMode gameMode, const std::string& mapKey,
                                          int maxPlayers) {
  const int rating = _sharedData->PlayerDangerInternal;
  const int group = _landingAreaTest->GroupId();
  const Delegate<bool> onResult{this, [this, gameMode](bool isIn) { Finish(gameMode, isIn); }};
  // Raised before the request goes out. If the answer came during the call itself, raising it
  // afterwards would overwrite the false set by `Finish` and block later starts.
  _isStarting = true;
  // The limit itself still counts as playable: with a limit of 150, a ping of 150 goes to
  // matchmaking and 151 gets the room with bots.
  if (_pingProvider->GetPing() > _config->GetIntegerValue(EConfigProperty::MaxPingForOnlinePlay)) {
    _roomCreator->CreateJoinRoom(services::RandomRoomName(), mapKey, maxPlayers, gameMode, rating,
                                 group, onResult);
  } else {
    _matchmaking->JoinOrCreateRoom(mapKey, maxPlayers, gameMode,
                                   _matchmakingRules->GetSqlFilter(gameMode, maxPlayers), rating,
                                   group, onResult);
  }
}

void StartModeGameController::Finish(EGameMode gameMode, bool isInRoom) {
  // Success keeps the flag up, so walking into a zone again while the match's scene loads asks for
  // no second room. Failure lowers it and allows another try.
  _isStarting = isInRoom;
  _roomEntry->Finish(gameMode, isInRoom);
}

void BindMatchStart(Container& container) {
  container.Bind<IMapInfoDataProvider, MapInfoDataProvider>();
  container.Bind<RoomEntry>();
  container.Bind<IStartModeGameController, StartModeGameController>();
  // The catalogue has to be bound before it is resolved, and loaded before the first `StartGame`,
  // since `ChooseMap` picks from what it holds.
  container.Resolve<IMapInfoDataProvider>()->LoadData("Jsons/MapsInfo");
}

}  // namespace ringfall::lobby
