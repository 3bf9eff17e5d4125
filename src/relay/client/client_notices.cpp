/*
 * Passes each notice from Update to the Handle overload for its type, which checks it against the
 * present state, applies it and then tells the listener. News from inside a room goes on through
 * the template to Apply. Since a listener may leave the room or disconnect during any
 * notification, code that follows a Notify must not assume that `_room` or `_link` is still there.
 */
#include <fmt/format.h>

#include <algorithm>

#include "relay/client/client.h"

// What the client does with the server's notices. One that is out of place throws ProtocolError,
// which ends the connection.
namespace relay {

void Client::Dispatch(Notice&& notice) {
  try {
    std::visit([this](auto& alternative) { Handle(std::move(alternative)); }, notice);
  } catch (const ProtocolError& error) {
    Fail(ELogLevel::Warning, fmt::format("the server broke the protocol: {}", error.what()));
  }
}

void Client::Handle(notice::Refused&& refused) {
  // The state decides the cause: a refusal while connecting is reported as ConnectFailed, a later
  // one as Lost.
  Fail(ELogLevel::Error, fmt::format("it says {:?}", refused.Reason));
}

void Client::Handle(notice::Welcome&& welcome) {
  if (_state == EClientState::ConnectingToMaster) {
    SetState(EClientState::ConnectedToMaster);
    // Sends the name stored so far. This works only after the state has been set, since
    // SetNickname sends nothing before ConnectedToMaster.
    SetNickname(_nickname);
    return;
  }
  Require(_state == EClientState::ConnectingToNameServer, "a second welcome");
  Require(welcome.Regions.size() <= kMaxRegions, "too many regions");
  // All regions are checked before the list is stored, so a bad one leaves the old list in place.
  // An empty address is allowed, as AddressOf then falls back to the name server's.
  for (const Region& region : welcome.Regions) {
    Require(!region.Code.empty() && (region.Address.empty() || Address::Parse(region.Address)),
            "a bad region");
  }
  _regions = std::move(welcome.Regions);
  SetState(EClientState::ConnectedToNameServer);
}

void Client::Handle(notice::LobbyJoined&&) {
  Require(_state == EClientState::JoiningLobby, "a lobby that was not asked for");
  SetState(EClientState::JoinedLobby);
}

void Client::Handle(notice::RoomList&& list) {
  // By the order of the enum this admits JoiningLobby, JoinedLobby and Joining, so a list may
  // still arrive while a room request is waiting.
  Require(_state >= EClientState::JoiningLobby && _state <= EClientState::Joining,
          "a room list outside the lobby");
  Require(list.Rooms.size() <= kMaxListedRooms, "too many rooms");
  _rooms = std::move(list.Rooms);
}

void Client::Handle(notice::JoinFailed&& failed) {
  Require(_state == EClientState::Joining, "an answer to no request");
  // Set before the notification, so that the listener can make its next request from inside it.
  SetState(EClientState::JoinedLobby);
  Notify([&] { _listener.OnRoomRequestFailed(_roomRequest, failed.Reason); });
}

void Client::Handle(notice::RoomJoined&& joined) {
  Require(_state == EClientState::Joining, "an answer to no request");
  // From here on Time() counts from the room's epoch instead of the client's own.
  _epoch = joined.Epoch;
  _room = std::make_shared<JoinedRoom>(std::move(joined));
  _rooms.clear();
  SetState(EClientState::Joined);
  Write(_settings.LogLevel, ELogLevel::Info, fmt::format("Joined {:?}", _room->Name()));
  Notify([&] { _listener.OnJoinedRoom(_roomRequest); });
}

void Client::Handle(notice::RoomLeft&&) {
  Require(_state == EClientState::Leaving, "an answer to no request");
  SetState(EClientState::ConnectedToMaster);
}

// Being unreliable, a sample can arrive at any time.
void Client::Handle(notice::Stream&& stream) {
  if (_room && _room->AcceptSample(stream.Object, stream.Sequence)) {
    Notify([&] { _listener.OnStream(stream); });
  }
}

// So can an unreliable event, even once its sender or its room has been left.
void Client::Handle(notice::Event&& event) {
  // An unreliable event without a room or a known sender is dropped quietly, while a reliable one
  // goes on to the checks that can end the connection.
  if (!event.Unreliable || (_room && _room->FindPlayer(event.Sender))) {
    // The explicit template argument selects the template below; a plain call would pick this
    // overload again and recurse without end.
    Handle<notice::Event>(std::move(event));
  }
}

template <class RoomNotice>
void Client::Handle(RoomNotice&& notice) {
  // The local copy keeps the room alive until Apply returns, even if a listener leaves it
  // meanwhile. Without a room, news is accepted only while Leaving, when the server may have sent
  // it before handling the request.
  if (const std::shared_ptr<JoinedRoom> room = _room) {
    Apply(*room, notice);
  } else {
    Require(_state == EClientState::Leaving, "news of a room outside one");
  }
}

void Client::Apply(JoinedRoom& room, const notice::PlayerEntered& entered) {
  room.AddPlayer(entered);
  Notify([&] { _listener.OnPlayerEntered(entered.Player); });
}

void Client::Apply(JoinedRoom& room, const notice::PlayerLeft& left) {
  const Player* player = room.FindPlayer(left.Player);
  Require(player && !player->IsLocal, "an unknown player left");
  // Read now, because removing the player can change who is master.
  const bool wasMaster = room.MasterNumber() == left.Player;
  // The next master is in office before anybody hears of the leaver, so that what the leaving
  // calls for is done by somebody.
  room.RemovePlayer(left.Player);
  // If player 2 was master and owned object 7, the listener hears OnObjectDestroyed for 7, then
  // OnMasterSwitched, then OnPlayerLeft.
  DestroyObjectsOf(room, left.Player);
  // False once a listener has left the room during the notifications above; the remaining news is
  // then withheld. The same test is repeated below, because OnMasterSwitched may leave too.
  if (wasMaster && _room.get() == &room) {
    Notify([&] { _listener.OnMasterSwitched(room.MasterNumber()); });
  }
  if (_room.get() == &room) {
    Notify([&] { _listener.OnPlayerLeft(left.Player); });
  }
}

void Client::Apply(JoinedRoom& room, const notice::RoomPropertiesChanged& changed) {
  // The listener gets what the merge returns, not the changes as the server sent them.
  const Properties effective = room.MergeRemoteWrite(changed.Changes);
  Notify([&] { _listener.OnRoomPropertiesChanged(effective); });
}

void Client::Apply(JoinedRoom& room, const notice::RoomPropertiesAccepted&) {
  room.ConfirmLocalWrite();
}

void Client::Apply(JoinedRoom& room, const notice::PlayerPropertiesChanged& changed) {
  room.MergePlayerProperties(changed.Player, changed.Changes);
  Notify([&] { _listener.OnPlayerPropertiesChanged(changed.Player, changed.Changes); });
}

void Client::Apply(JoinedRoom& room, const notice::Event& event) {
  Require(room.FindPlayer(event.Sender) != nullptr, "an event from an unknown player");
  // A bad record costs only this event, whereas an unknown sender ends the connection.
  if (HasValidRecords(event.Content)) {
    Notify([&] { _listener.OnEvent(event); });
  } else {
    Write(_settings.LogLevel, ELogLevel::Warning,
          fmt::format("Dropped event {} of player {}: a bad record", event.Code, event.Sender));
  }
}

void Client::Apply(JoinedRoom& room, const notice::ObjectCreated& created) {
  Require(created.Object.Owner != room.LocalPlayer().Number, "an object in this client's name");
  room.AddObject(created.Object);
  Notify([&] { _listener.OnObjectCreated(created, *room.FindPlayer(created.Object.Owner)); });
}

void Client::Apply(JoinedRoom& room, const notice::ObjectDestroyed& destroyed) {
  // The server may report only the destruction of other players' objects; one of this client's own
  // counts as a broken protocol.
  Require(room.HasObject(destroyed.Object) && !room.OwnsObject(destroyed.Object),
          "an unknown object was destroyed");
  room.RemoveObject(destroyed.Object);
  Notify([&] { _listener.OnObjectDestroyed(destroyed.Object, false); });
}

// The echo of this client's own call can find its object gone.
void Client::Apply(JoinedRoom& room, const notice::Call& call) {
  if (room.HasObject(call.Object)) {
    Notify([&] { _listener.OnCall(call); });
  }
}

void Client::DestroyObjectsOf(JoinedRoom& room, int player) {
  const bool isLocal = player == room.LocalPlayer().Number;
  for (const ObjectId id : room.ObjectsOf(player)) {
    // Removed before it is reported, so the listener no longer finds the object in the room.
    room.RemoveObject(id);
    Notify([&] { _listener.OnObjectDestroyed(id, isLocal); });
  }
}

// A record passes if its code is registered and its validator accepts the data. Tables are
// searched to any depth, and one bad record inside rejects the whole content. Values of other
// kinds pass.
bool Client::HasValidRecords(const Value& content) const {
  if (const auto* record = content.TryAs<Record>()) {
    const auto type = _recordTypes.find(record->Code);
    return type != _recordTypes.end() && type->second(record->Data);
  }
  if (const auto* records = content.TryAs<RecordArray>()) {
    const auto type = _recordTypes.find(records->Code);
    // An empty array still needs a registered code, but then passes without the validator being
    // called.
    return type != _recordTypes.end() && std::ranges::all_of(records->Items, type->second);
  }
  const auto* table = content.TryAs<Table>();
  // Only the values of the entries are examined, not their keys.
  return !table || std::ranges::all_of(*table, [this](const Table::Entry& entry) {
    return HasValidRecords(entry.second);
  });
}

}  // namespace relay
