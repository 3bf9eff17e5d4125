/*
 * Declares the way from a chosen game mode to a room, as an interface for callers and one
 * controller behind it. A start passes through `StartGame`, `ChooseMap`, `RequestRoom` and
 * `Finish`, though a missing map or lobby cuts it short. The answer to a request comes through a
 * callback, so `StartGame` may return before the outcome is known. `BindMatchStart` has to run
 * before the controller is resolved from the container.
 */
#pragma once

#include <optional>

#include "core/config/configs_provider.h"
#include "kestrel/support/container.h"
#include "services/network/connection/ping_provider.h"
#include "services/network/game_mode.h"
#include "services/network/rooms/matchmaking.h"

namespace ringfall::core {
class SharedData;
}  // namespace ringfall::core
namespace ringfall::liveops {
class IABTestLandingAreaTime;
}
namespace ringfall::services {
class IMatchmakingRules;
class INetworkConnector;
}  // namespace ringfall::services

namespace ringfall::lobby {

// Forward declarations are enough here, because a `shared_ptr` member can be declared and
// destroyed while its type is incomplete. Code that calls into these types needs their headers.
class IMapInfoDataProvider;
class RoomEntry;

// Gets the player into a room and loads its scene. A failure is shown, and leads back to `Login`.
class IStartModeGameController {
 public:
  virtual ~IStartModeGameController() = default;
  // Does nothing while an earlier start is under way.
  virtual void StartGame(EGameMode gameMode) = 0;
};

// Keeps no record of the mode or the map between calls: the callback of a request carries the mode
// with it. The only state that changes is `_isStarting`.
class StartModeGameController final : public IStartModeGameController, public Listener {
 public:
  using RoomCreator = services::INetworkRoomCreator<EGameMode>;
  using PingProvider = services::INetworkPingProvider<services::CloudRegionCode>;
  using Matchmaking = services::INetworkMatchmaking<EGameMode>;

  using Inject = Needs<core::IMainConfig, RoomEntry, RoomCreator, IMapInfoDataProvider,
                       PingProvider, Matchmaking, services::IMatchmakingRules, core::SharedData,
                       liveops::IABTestLandingAreaTime, services::INetworkConnector>;
  StartModeGameController(std::shared_ptr<core::IMainConfig> config,
                          std::shared_ptr<RoomEntry> roomEntry,
                          std::shared_ptr<RoomCreator> roomCreator,
                          std::shared_ptr<IMapInfoDataProvider> maps,
                          std::shared_ptr<PingProvider> pingProvider,
                          std::shared_ptr<Matchmaking> matchmaking,
                          std::shared_ptr<services::IMatchmakingRules> matchmakingRules,
                          std::shared_ptr<core::SharedData> sharedData,
                          std::shared_ptr<liveops::IABTestLandingAreaTime> landingAreaTest,
                          std::shared_ptr<services::INetworkConnector> connector);

  void StartGame(EGameMode gameMode) override;

 private:
  // Empty when no map is enabled. Each call draws afresh, so two starts in a row may get different
  // maps.
  std::optional<std::string> ChooseMap() const;
  // Expects an enabled map's key and a lobby that has been joined, both of which `StartGame`
  // checks first.
  void RequestRoom(EGameMode gameMode, const std::string& mapKey, int maxPlayers);
  // Every request ends here, as does a start without a lobby. False makes room for another start.
  void Finish(EGameMode gameMode, bool isInRoom);

  std::shared_ptr<core::IMainConfig> _config;
  std::shared_ptr<RoomEntry> _roomEntry;
  std::shared_ptr<RoomCreator> _roomCreator;
  std::shared_ptr<IMapInfoDataProvider> _maps;
  std::shared_ptr<PingProvider> _pingProvider;
  std::shared_ptr<Matchmaking> _matchmaking;
  std::shared_ptr<services::IMatchmakingRules> _matchmakingRules;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<liveops::IABTestLandingAreaTime> _landingAreaTest;
  std::shared_ptr<services::INetworkConnector> _connector;
  // True from the moment a request is sent, and still true after it succeeds. Only a failed answer
  // sets it back to false.
  bool _isStarting = false;
};

// Binds the controller and the map catalogue, which it loads, in a scene that has a message box.
void BindMatchStart(Container& container);

}  // namespace ringfall::lobby
