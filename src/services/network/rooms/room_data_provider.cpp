/*
 * Reads the properties of the joined room afresh from the relay client on each call and keeps no
 * copy. The getters share one helper, which throws outside a room and for a value that is not a
 * text, but gives an empty string for a missing key. The game mode is stricter: a missing key or
 * an unknown name throws as well.
 */
#include "services/network/rooms/room_data_provider.h"

#include "kestrel/support/error.h"
#include "services/network/relay_client.h"
#include "services/network/rooms/room_keys.h"

namespace ringfall::services {
namespace {

namespace Room = NetworkProperties::Room;

// Empty when the room lacks the key.
std::string RoomText(const char* key) {
  if (!Relay().Room()) {
    throw Error("Error. No joined in room");
  }
  const relay::Value& value = Relay().Room()->RoomProperties().Get(key);
  if (!value.IsNull() && !value.TryAs<std::string>()) {
    throw Error("Error. Room property {} is not a text.", key);
  }
  return value.Or(std::string());
}

}  // namespace

template <class TGameModeType>
std::string RelayRoomDataProvider<TGameModeType>::GetMapKey() const {
  return RoomText(Room::MapKey);
}

template <class TGameModeType>
std::string RelayRoomDataProvider<TGameModeType>::GetRoomName() const {
  return RoomText(Room::RoomName);
}

template <class TGameModeType>
TGameModeType RelayRoomDataProvider<TGameModeType>::GetGameMode() const {
  if (!Relay().Room()) {
    throw Error("Error.No joined in room");
  }
  // RoomText gives an empty string for a missing key, so absence has to be caught here to get its
  // own message.
  if (!Relay().Room()->RoomProperties().Contains(Room::GameMode)) {
    throw Error("GameMode property is empty");
  }
  const std::string name = RoomText(Room::GameMode);
  const auto mode = EnumFromName<TGameModeType>(name);
  if (!mode) {
    throw Error("Error. Unknown game mode: {:?}", name);
  }
  return *mode;
}

template class RelayRoomDataProvider<EGameMode>;

}  // namespace ringfall::services
