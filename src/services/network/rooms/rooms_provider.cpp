/*
 * Turns the relay client's room listings into plain records, building a new vector on each call. A
 * listing is taken if it carries the set-up key at all, whatever the value of that key.
 */
#include "services/network/rooms/rooms_provider.h"

#include "services/network/relay_client.h"
#include "services/network/rooms/room_keys.h"

namespace ringfall::services {
namespace {

namespace Room = NetworkProperties::Room;

// The placeholder stands in for a missing property only: a room without a map key shows
// "#MAP_KEY#", while an empty text stays empty.
std::string TextOf(const relay::Value& value, const char* whenAbsent) {
  return value.IsNull() ? whenAbsent : value.Or(std::string());
}

RelayRoomInfo Describe(const relay::RoomListing& listing) {
  const relay::Properties& properties = listing.LobbyProperties;
  return {.Id = listing.Name,
          .RoomName = TextOf(properties.Get(Room::RoomName), "#ROOM_NAME#"),
          .MapKey = TextOf(properties.Get(Room::MapKey), "#MAP_KEY#"),
          .MaxPlayers = listing.MaxPlayers,
          .CountPlayers = listing.PlayerCount,
          .RoomIsClosed = properties.Get(Room::RoomIsClosed) == "TRUE"};
}

}  // namespace

std::vector<INetworkRoomInfo> RelayRoomsProvider::GetRooms() const {
  std::vector<INetworkRoomInfo> rooms;
  for (const relay::RoomListing& listing : Relay().Rooms()) {
    if (listing.LobbyProperties.Contains(Room::GamePropertySetted)) {
      rooms.push_back(Describe(listing));
    }
  }
  return rooms;
}

}  // namespace ringfall::services
