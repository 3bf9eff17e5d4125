/*
 * Creates a room from the lobby, publishes the properties it can be found by, and reports to one
 * stored callback. The constructor subscribes to the client; CreateJoinRoom then stores the
 * callback and sends the request, and the answer comes back as a joined, failed or disconnected
 * event. A master marks the room open and pauses the queue before the caller hears of success.
 */
#include "services/network/rooms/room_creator.h"

#include "kestrel/support/log.h"
#include "kestrel/support/random.h"
#include "services/network/relay_client.h"
#include "services/network/rooms/room_keys.h"

namespace ringfall::services {
namespace {

namespace Room = NetworkProperties::Room;

// Of the listed keys, any member may close the room; the rest describe the match, which every
// client reads while it plays, so no other member may change them.
std::vector<std::string> MasterOnlyKeys() {
  std::vector<std::string> keys{Room::RoomName,
                                Room::MapKey,
                                Room::GameMode,
                                Room::GamePropertySetted,
                                Room::ELO,
                                Room::ABTestTimeGroupId,
                                Room::RoomRoundStartTime,
                                Room::RoomLangingAreaStartTime,
                                Room::kStartAirplanePoint,
                                Room::kFinishAirplanePoint,
                                Room::kDeathAreaStepRun};
  // Drop items and barrels are spread over numbered pages, so each page's key, the name followed
  // by 0, 1 and so on, has to be listed.
  for (int page = 0; page < Room::kPageCount; ++page) {
    keys.push_back(fmt::format("{}{}", Room::kDropItems, page));
    keys.push_back(fmt::format("{}{}", Room::kBarrels, page));
  }
  return keys;
}

}  // namespace

std::string RandomRoomName() {
  return fmt::format("Room{}", Random::Current().Range(1000, 9999));
}

template <class TGameModeType>
RelayRoomCreator<TGameModeType>::RelayRoomCreator() {
  RelayClient& client = RelayClient::Current();
  client.OnJoinedRoom.Add(this, &RelayRoomCreator::OnJoinedRoom);
  client.OnDisconnected.Add(this, [this] { _onResultCallback.CallOnce(false); });
  client.OnRoomRequestFailed.Add(this, [this](relay::ERoomRequest request) {
    // Failed joins raise the same event; without the test they would be logged and reported as
    // failed creations.
    if (request == relay::ERoomRequest::Create) {
      OnCreateFailed();
    }
  });
}

template <class TGameModeType>
void RelayRoomCreator<TGameModeType>::CreateJoinRoom(const std::string& roomName,
                                                     const std::string& mapKey, int maxPlayers,
                                                     TGameModeType gameMode, int elo,
                                                     int abTestTimeGroupId,
                                                     Delegate<bool> onResultCallback) {
  // A wrong state throws and leaves the callback uncalled, unlike a failed request, which reports
  // false.
  if (Relay().State() != relay::EClientState::JoinedLobby) {
    throw Error(
        "Error. Current network state: {}. Need state ClientState.JoinedLobby from create room",
        ToString(Relay().State()));
  }
  _onResultCallback = std::move(onResultCallback);
  relay::RoomOptions options;
  // Clamped before the cast, which would otherwise wrap: 300 would turn into 44.
  options.MaxPlayers = static_cast<uint8_t>(std::clamp<int>(maxPlayers, 0, relay::kMaxRoomPlayers));
  options.InitialProperties = {{Room::RoomName, roomName},
                               {Room::MapKey, mapKey},
                               {Room::GameMode, EnumName(gameMode)},
                               {Room::ELO, elo},
                               {Room::ABTestTimeGroupId, abTestTimeGroupId}};
  // The filter of EloMatchmakingRules tests RoomIsClosed, GameMode, ELO and ABTestTimeGroupId, so
  // those four have to stay listed.
  options.LobbyKeys = {
      Room::RoomName,           Room::MapKey, Room::GameMode,         Room::RoomIsClosed,
      Room::GamePropertySetted, Room::ELO,    Room::ABTestTimeGroupId};
  options.MasterKeys = MasterOnlyKeys();
  if (!Relay().CreateRoom(std::move(options))) {
    OnCreateFailed();
  }
}

template <class TGameModeType>
void RelayRoomCreator<TGameModeType>::OnJoinedRoom() {
  // This runs for each room entered, also one the joiner found, so the opening values are left to
  // the master, such as a player who has just created the room.
  if (Relay().IsMaster()) {
    Relay().SetRoomProperties({{Room::RoomIsClosed, "FALSE"}, {Room::GamePropertySetted, "TRUE"}});
    // RelayService sets the queue running again a frame after a scene other than the loading one
    // has loaded.
    Relay().SetQueueRunning(false);
  }
  _onResultCallback.CallOnce(true);
}

template <class TGameModeType>
void RelayRoomCreator<TGameModeType>::OnCreateFailed() {
  Log::Error("Relay create room failed");
  _onResultCallback.CallOnce(false);
}

template class RelayRoomCreator<EGameMode>;

}  // namespace ringfall::services
