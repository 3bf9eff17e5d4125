#pragma once

#include <list>
#include <string>
#include <vector>

#include "relay/server/lobby_filter.h"
#include "relay/server/room.h"

namespace relay {

// A set of rooms, and the peers who are looking at its listing.
class Lobby {
 public:
  explicit Lobby(Outbox& outbox) : _outbox(outbox) {}

  bool IsDeserted() const { return _rooms.empty() && _visitors.empty(); }

  void AddVisitor(PeerId peer);
  void RemoveVisitor(PeerId peer);

  // The room lives until its last member has left through `Leave`.
  Room& CreateRoom(std::string name, RoomOptions options);
  void Leave(Room& room, PeerId peer);

  Room* FindRoom(const std::string& name);
  // The fullest room with a free place that the filter accepts; of equals, the oldest.
  Room* FindBestRoom(const LobbyFilter& filter);

  // Sends the visitors the listing, if it has changed.
  void PublishListing();

 private:
  notice::RoomList MakeListing() const;

  Outbox& _outbox;
  std::list<Room> _rooms;
  std::vector<PeerId> _visitors;
  bool _roomRemoved = false;
};

}  // namespace relay
