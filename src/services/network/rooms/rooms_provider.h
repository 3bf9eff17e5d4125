#pragma once

#include <string>
#include <vector>

namespace ringfall::services {

// One room of the lobby, as it was when listed.
struct RelayRoomInfo {
  // The service's name for it: what INetworkRoomJoiner::JoinToRoom takes.
  std::string Id;
  std::string RoomName;
  std::string MapKey;
  // Left empty, for whoever shows the list.
  std::string MapName;
  int MaxPlayers = 0;
  int CountPlayers = 0;
  bool RoomIsClosed = false;
};
using INetworkRoomInfo = RelayRoomInfo;

class INetworkRoomsProvider {
 public:
  virtual ~INetworkRoomsProvider() = default;

  // Without the rooms that their master has not set up yet.
  virtual std::vector<INetworkRoomInfo> GetRooms() const = 0;
};

class RelayRoomsProvider final : public INetworkRoomsProvider {
 public:
  std::vector<INetworkRoomInfo> GetRooms() const override;
};

}  // namespace ringfall::services
