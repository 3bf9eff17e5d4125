/*
 * Keeps rooms from oldest to newest in a list, whose elements stay at their addresses while others
 * come and go. A visitor gets the whole listing on arrival. Later changes only raise flags, in the
 * rooms or here, until `PublishListing` gathers them into one message.
 */
#include "relay/server/lobby.h"

#include <algorithm>

namespace relay {

void Lobby::AddVisitor(PeerId peer) {
  _visitors.push_back(peer);
  _outbox.Send(peer, notice::LobbyJoined{});
  _outbox.Send(peer, MakeListing());
}

void Lobby::RemoveVisitor(PeerId peer) {
  std::erase(_visitors, peer);
}

Room& Lobby::CreateRoom(std::string name, RoomOptions options) {
  return _rooms.emplace_back(_outbox, std::move(name), std::move(options));
}

void Lobby::Leave(Room& room, PeerId peer) {
  room.Remove(peer);
  if (room.IsEmpty()) {
    // Destroys the room, so the caller's reference is dead afterwards. Its own change flag goes
    // with it, hence the flag here.
    _rooms.remove_if([&](const Room& other) { return &other == &room; });
    _roomRemoved = true;
  }
}

Room* Lobby::FindRoom(const std::string& name) {
  const auto room = std::find_if(_rooms.begin(), _rooms.end(),
                                 [&](const Room& other) { return other.Name() == name; });
  return room == _rooms.end() ? nullptr : &*room;
}

Room* Lobby::FindBestRoom(const LobbyFilter& filter) {
  Room* best = nullptr;
  for (Room& room : _rooms) {
    // Strictly more, so that of rooms with 2, 3 and 3 players the second wins.
    const bool isFuller = !best || room.Listing().PlayerCount > best->Listing().PlayerCount;
    if (isFuller && !room.IsFull() && filter.Accepts(room.Listing().LobbyProperties)) {
      best = &room;
    }
  }
  return best;
}

void Lobby::PublishListing() {
  bool changed = std::exchange(_roomRemoved, false);
  for (Room& room : _rooms) {
    // Must not short-circuit: a flag left standing would send the same listing again next time.
    changed |= room.TakeListingChange();
  }
  if (changed && !_visitors.empty()) {
    _outbox.Send(_visitors, MakeListing());
  }
}

// When there are too many, the newest rooms are listed: the old ones have mostly begun to play.
notice::RoomList Lobby::MakeListing() const {
  notice::RoomList list;
  const size_t count = std::min(_rooms.size(), kMaxListedRooms);
  // With 5 rooms and a limit of 3, this starts at the third.
  for (auto room = std::prev(_rooms.end(), count); room != _rooms.end(); ++room) {
    list.Rooms.push_back(room->Listing());
  }
  return list;
}

}  // namespace relay
