/*
 * Turns each call on a client into at most one request on its link, after checks against the state
 * that the client already holds. Entering a lobby or a room moves the client's state on. A
 * property write or an object change made inside a room is also applied to the local room at once
 * and passed to the listener. Within a TrySend step the checks and the send come before that
 * bookkeeping, so a throw from them skips it.
 */
#include "relay/client/client.h"
#include "relay/protocol/codec.h"

// What the client asks of a lobby and of a room.
namespace relay {

bool Client::JoinLobby(const std::string& name) {
  const bool mayJoin =
      _state == EClientState::ConnectedToMaster || _state == EClientState::JoinedLobby;
  return mayJoin && TrySend([&] {
           _link->Send(request::JoinLobby{name});
           SetState(EClientState::JoiningLobby);
         });
}

bool Client::CreateRoom(RoomOptions options) {
  // The options are checked before they are moved into the request. The state is looked at only
  // afterwards, in RequestRoom.
  return TrySend([&] { CheckRoomOptions(options); }) &&
         RequestRoom(ERoomRequest::Create, request::CreateRoom{std::move(options)});
}

bool Client::JoinRoom(const std::string& name) {
  return RequestRoom(ERoomRequest::JoinByName, request::JoinRoom{name});
}

bool Client::JoinRandomRoom(const std::string& filter) {
  return RequestRoom(ERoomRequest::JoinRandom, request::JoinRandomRoom{filter});
}

bool Client::RequestRoom(ERoomRequest kind, const Request& request) {
  return _state == EClientState::JoinedLobby && TrySend([&] {
           _link->Send(request);
           // The three ways into a room share the state Joining, so the kind is kept beside it.
           _roomRequest = kind;
           SetState(EClientState::Joining);
         });
}

bool Client::LeaveRoom() {
  if (!_room) {
    return false;
  }
  _link->Send(request::LeaveRoom{});
  SetState(EClientState::Leaving);
  AbandonRoom();
  return true;
}

void Client::AbandonRoom() {
  _queueRunning = true;
  // Moving the pointer out leaves _room null before the first object goes, while the local pointer
  // keeps the room alive for the loop. A second call finds no room and destroys nothing.
  if (const std::shared_ptr<JoinedRoom> room = std::move(_room)) {
    for (const Player& player : room->Players()) {
      DestroyObjectsOf(*room, player.Number);
    }
  }
}

bool Client::SetRoomProperties(const Properties& changes) {
  return _room && TrySend([&] {
           for (const auto& [key, value] : changes) {
             // One forbidden key refuses the whole write, before anything is sent.
             Require(_room->MayWrite(key), "only the master may write that property");
           }
           CheckPropertySizes(changes);
           _link->Send(request::SetRoomProperties{changes});
           // Queued only once the send has not thrown, because each queued write waits for its own
           // confirmation.
           _room->MergeLocalWrite(changes);
           Notify([&] { _listener.OnRoomPropertiesChanged(changes); });
         });
}

bool Client::SetLocalPlayerProperties(const Properties& changes) {
  return _room && TrySend([&] {
           // The size limit is on all that a player holds, so the merged copy is checked though
           // only the changes are sent. With 30 KiB held, 5 KiB under new keys is refused.
           Properties merged = _room->LocalPlayer().PlayerProperties;
           merged.Merge(changes);
           CheckPlayerProperties(merged);
           _link->Send(request::SetPlayerProperties{changes});
           const int number = _room->LocalPlayer().Number;
           _room->MergePlayerProperties(number, changes);
           Notify([&] { _listener.OnPlayerPropertiesChanged(number, changes); });
         });
}

bool Client::RaiseEvent(uint8_t code, Value content, EReceivers receivers, EDelivery delivery) {
  return _room && TrySend([&] {
           Require(HasValidRecords(content), "a record is invalid or not registered");
           const bool unreliable = delivery == EDelivery::Unreliable;
           _link->Send(request::RaiseEvent{code, receivers, std::move(content), unreliable},
                       delivery);
         });
}

std::optional<ObjectId> Client::CreateObject(const ObjectBlueprint& blueprint) {
  if (!_room) {
    return std::nullopt;
  }
  // A copy, because LocalPlayer refers into the room's player list.
  const Player owner = _room->LocalPlayer();
  const ObjectId id = _room->NextLocalObjectId();
  const bool sent = TrySend([&] {
    // AddObject has the same limit, but would throw only after the request had gone out.
    Require(_room->ObjectsOf(owner.Number).size() < kMaxObjectsPerPlayer, "too many objects");
    _link->Send(request::CreateObject{id.Serial, blueprint});
    _room->AddObject(id);
    Notify([&] { _listener.OnObjectCreated({id, Time(), blueprint}, owner); });
  });
  return sent ? std::optional(id) : std::nullopt;
}

bool Client::DestroyObject(ObjectId id) {
  if (!_room || !_room->OwnsObject(id)) {
    return false;
  }
  _link->Send(request::DestroyObject{id.Serial});
  _room->RemoveObject(id);
  Notify([&] { _listener.OnObjectDestroyed(id, true); });
  return true;
}

bool Client::SendState(ObjectId id, ObjectState state) {
  return _room && _room->OwnsObject(id) && TrySend([&] {
           // One count serves all objects. AcceptSample compares samples of the same object and
           // wants only rising numbers, so gaps do no harm.
           _link->Send(request::Stream{id.Serial, ++_sampleCount, std::move(state)},
                       EDelivery::Unreliable);
         });
}

bool Client::Call(ObjectId id, std::string method, Values arguments, EReceivers receivers) {
  return _room && _room->OwnsObject(id) && TrySend([&] {
           _link->Send(
               request::Call{id.Serial, receivers, std::move(method), std::move(arguments)});
         });
}

}  // namespace relay
