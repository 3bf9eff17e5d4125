/*
 * Declares the builder that connects the room creator window to the network service that makes
 * rooms. The constructor takes shared ownership of all that the work needs, Build starts the
 * wiring, and CreateRoom receives the name and mode of a requested room. The map is not passed
 * along with them, since it comes from the map selector.
 */
#pragma once

#include "core/config/configs_provider.h"
#include "kestrel/support/container.h"
#include "lobby/lobby_windows/lobby_state.h"
#include "services/network/rooms/room_creator.h"

namespace ringfall::core {
// Forward declarations are enough here, because the header only names these types inside
// shared_ptr and Needs. A source file that calls their methods must include the full headers.
class SharedData;
}
namespace ringfall::liveops {
class IABTestLandingAreaTime;
}
namespace ringfall::services {
class INetworkConnector;
}

namespace ringfall::lobby {

class IMapSelector;
class IRoomCreatorController;
class RoomEntry;

// Has the room creator's button make a listed room on the selected map, and enter it.
class IRoomCreatorControllerBuilder {
 public:
  virtual ~IRoomCreatorControllerBuilder() = default;
  virtual void Build() = 0;
};

class RoomCreatorControllerBuilder final : public IRoomCreatorControllerBuilder, public Listener {
 public:
  using RoomCreator = services::INetworkRoomCreator<EGameMode>;
  using Inject = Needs<IRoomCreatorController, core::IMainConfig, ILobbyStateController,
                       RoomCreator, IMapSelector, RoomEntry, core::SharedData,
                       liveops::IABTestLandingAreaTime, services::INetworkConnector>;
  // The parameters stand in the same order as the Inject list, so a new dependency has to be added
  // to both.
  RoomCreatorControllerBuilder(std::shared_ptr<IRoomCreatorController> window,
                               std::shared_ptr<core::IMainConfig> config,
                               std::shared_ptr<ILobbyStateController> stateController,
                               std::shared_ptr<RoomCreator> roomCreator,
                               std::shared_ptr<IMapSelector> mapSelector,
                               std::shared_ptr<RoomEntry> roomEntry,
                               std::shared_ptr<core::SharedData> sharedData,
                               std::shared_ptr<liveops::IABTestLandingAreaTime> landingAreaTest,
                               std::shared_ptr<services::INetworkConnector> connector);

  void Build() override;

 private:
  void CreateRoom(const std::string& roomName, EGameMode gameMode);

  std::shared_ptr<IRoomCreatorController> _window;
  std::shared_ptr<core::IMainConfig> _config;
  std::shared_ptr<ILobbyStateController> _stateController;
  std::shared_ptr<RoomCreator> _roomCreator;
  // The current map changes as the player pages through the carousel, so the key has to be read
  // when the room is made.
  std::shared_ptr<IMapSelector> _mapSelector;
  // Its Finish loads the scene of the mode after success, or shows the connection error.
  std::shared_ptr<RoomEntry> _roomEntry;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<liveops::IABTestLandingAreaTime> _landingAreaTest;
  std::shared_ptr<services::INetworkConnector> _connector;
};

}  // namespace ringfall::lobby
