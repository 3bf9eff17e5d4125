/*
 * Answers the room window's create request. It blocks the lobby, checks the connection, and asks
 * for a room with the chosen name, map and mode. Failure and success both end in the same
 * RoomEntry call, told apart by one flag.
 */
#include "lobby/lobby_builders/room_creator_builder.h"

#include "core/profile/shared_data.h"
#include "liveops/ab_tests/landing_area_time.h"
#include "lobby/map_selector/map_selector.h"
#include "lobby/match_start/room_entry.h"
#include "lobby/room_creator/room_creator.h"
#include "services/network/connection/connector.h"

namespace ringfall::lobby {

RoomCreatorControllerBuilder::RoomCreatorControllerBuilder(
    std::shared_ptr<IRoomCreatorController> window, std::shared_ptr<core::IMainConfig> config,
    std::shared_ptr<ILobbyStateController> stateController,
    std::shared_ptr<RoomCreator> roomCreator, std::shared_ptr<IMapSelector> mapSelector,
    std::shared_ptr<RoomEntry> roomEntry, std::shared_ptr<core::SharedData> sharedData,
    std::shared_ptr<liveops::IABTestLandingAreaTime> landingAreaTest,
    std::shared_ptr<services::INetworkConnector> connector)
    : _window(std::move(window)),
      _config(std::move(config)),
      _stateController(std::move(stateController)),
      _roomCreator(std::move(roomCreator)),
      _mapSelector(std::move(mapSelector)),
      _roomEntry(std::move(roomEntry)),
      _sharedData(std::move(sharedData)),
      _landingAreaTest(std::move(landingAreaTest)),
      _connector(std::move(connector)) {}

void RoomCreatorControllerBuilder::Build() {
  _window->SetOnCreateRoom({this, &RoomCreatorControllerBuilder::CreateRoom});
}

// The lobby stays blocked: either answer ends the scene.
void RoomCreatorControllerBuilder::CreateRoom(const std::string& roomName, EGameMode gameMode) {
  _stateController->Advance(ELobbyState::Blocked);
  // The mode is copied, because the answer can come after this method has returned. Both paths
  // below use this one function, so they cannot drift apart.
  const auto finish = [this, gameMode](bool isInRoom) { _roomEntry->Finish(gameMode, isInRoom); };
  // Outside the network lobby no request is sent, and the attempt finishes at once as failed.
  if (!_connector->JoinedInLobby()) {
    finish(false);
    return;
  }
  // The map is read from the selector now, at the request, and sent by its enum name, while the
  // room's size follows from the config and the mode.
  _roomCreator->CreateJoinRoom(
      roomName, EnumName(_mapSelector->GetCurrentMapKey()), RoomSize(*_config, gameMode), gameMode,
      _sharedData->PlayerDangerInternal, _landingAreaTest->GroupId(), {this, finish});
}

}  // namespace ringfall::lobby
