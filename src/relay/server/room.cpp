/*
 * Applies the requests of a room's members and passes the results on as notices. A handler checks
 * first, then changes the stored state, then broadcasts, so a refused request leaves no trace.
 * Properties and objects are kept and replayed to newcomers by `Brief`; events, calls and stream
 * samples are only passed on. The order of `_members` carries meaning: the front one is the
 * master, and when it leaves the next takes over without a notice of its own.
 */
#include "relay/server/room.h"

#include <algorithm>
#include <utility>

namespace relay {
namespace {

// Every room has a clock of its own that starts here: games keep moments of it as floats of
// seconds, which lose precision as they grow, and take zero for "not set".
constexpr uint32_t kFirstRoomTime = 1000;

bool Has(const std::vector<std::string>& keys, const std::string& key) {
  return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

Room::Room(Outbox& outbox, std::string name, RoomOptions options)
    : _outbox(outbox),
      _listing{.Name = std::move(name), .MaxPlayers = options.MaxPlayers},
      _epoch(outbox.ServerTime() - kFirstRoomTime) {
  CheckRoomOptions(options);
  // Taken out so that `_keys` keeps only the limits and key lists. `Store` sorts by those keys, so
  // `_keys` must be set before it runs.
  const Properties initial = std::exchange(options.InitialProperties, {});
  _keys = std::move(options);
  Store(initial);
}

bool Room::IsFull() const {
  // `Add` does not ask this itself; its caller must, or the count could outgrow its byte.
  return _members.size() >= (_listing.MaxPlayers == 0 ? kMaxRoomPlayers : _listing.MaxPlayers);
}

void Room::Add(PeerId peer, const std::string& nickname) {
  const PlayerNumber number = TakeFreeNumber();
  _members.push_back({.Peer = peer, .Number = number, .Nickname = nickname});
  _listing.PlayerCount = static_cast<uint8_t>(_members.size());
  _listingChanged = true;
  // Comes after the newcomer has joined `_members`, because the briefing lists the receiver too,
  // in last place.
  Brief(peer);
  Broadcast(peer, EReceivers::Others, notice::PlayerEntered{number, nickname});
}

void Room::Remove(PeerId peer) {
  // Must precede the erasure, which takes away the number sent here. The member's objects vanish
  // with its entry, without notices for each.
  Broadcast(peer, EReceivers::Others, notice::PlayerLeft{MemberOf(peer).Number});
  std::erase_if(_members, [&](const Member& member) { return member.Peer == peer; });
  _listing.PlayerCount = static_cast<uint8_t>(_members.size());
  _listingChanged = true;
}

void Room::Handle(PeerId sender, request::SetRoomProperties&& request) {
  const bool isMaster = sender == _members.front().Peer;
  // All keys are checked before any is stored, so one forbidden key refuses the whole request.
  for (const auto& [key, value] : request.Changes) {
    Require(isMaster || !Has(_keys.MasterKeys, key), "only the master may write that property");
  }
  Store(request.Changes);
  _outbox.Send(sender, notice::RoomPropertiesAccepted{});
  // Moves the changes away, so it has to follow `Store`.
  Broadcast(sender, EReceivers::Others, notice::RoomPropertiesChanged{std::move(request.Changes)});
}

void Room::Handle(PeerId sender, request::SetPlayerProperties&& request) {
  Member& member = MemberOf(sender);
  // The check judges the merged whole, so it works on a copy and a throw leaves the member as it
  // was. Others get only the changes, nulls included: with {a: 1, b: 2} stored, {a: null} leaves
  // {b: 2} here and is sent on as {a: null}.
  Properties merged = member.PlayerProperties;
  merged.Merge(request.Changes);
  CheckPlayerProperties(merged);
  member.PlayerProperties = std::move(merged);
  Broadcast(sender, EReceivers::Others,
            notice::PlayerPropertiesChanged{member.Number, std::move(request.Changes)});
}

void Room::Handle(PeerId sender, request::RaiseEvent&& request) {
  Broadcast(sender, request.Receivers,
            notice::Event{MemberOf(sender).Number, request.Code, std::move(request.Content),
                          request.Unreliable},
            request.Unreliable ? EDelivery::Unreliable : EDelivery::Reliable);
}

void Room::Handle(PeerId sender, request::CreateObject&& request) {
  Member& member = MemberOf(sender);
  Require(!member.Owns(request.Serial), "the object exists already");
  Require(member.Objects.size() < kMaxObjectsPerPlayer, "too many objects");
  // Kept in the form of the notice, so that `Brief` can send it again with its original creation
  // time.
  member.Objects.push_back({{member.Number, request.Serial}, Time(), std::move(request.Blueprint)});
  Broadcast(sender, EReceivers::Others, member.Objects.back());
}

void Room::Handle(PeerId sender, request::DestroyObject&& request) {
  Member& member = MemberOf(sender);
  const ObjectId id{member.Number, request.Serial};
  const size_t removed = std::erase_if(
      member.Objects, [&](const notice::ObjectCreated& object) { return object.Object == id; });
  // Checking after the erasure is harmless: when nothing matched, nothing was changed.
  Require(removed > 0, "the sender owns no such object");
  Broadcast(sender, EReceivers::Others, notice::ObjectDestroyed{id});
}

void Room::Handle(PeerId sender, request::Stream&& request) {
  const Member& member = MemberOf(sender);
  // An honest sample can arrive before its object or after it.
  if (member.Owns(request.Serial)) {
    const ObjectId id{member.Number, request.Serial};
    Broadcast(sender, EReceivers::Others,
              notice::Stream{id, Time(), request.Sequence, std::move(request.State)},
              EDelivery::Unreliable);
  }
}

void Room::Handle(PeerId sender, request::Call&& request) {
  const Member& member = MemberOf(sender);
  // Unlike a stream sample, which is dropped silently, a call on an object not owned is an error.
  Require(member.Owns(request.Serial), "the sender owns no such object");
  const ObjectId id{member.Number, request.Serial};
  Broadcast(sender, request.Receivers,
            notice::Call{id, Time(), std::move(request.Method), std::move(request.Arguments)});
}

bool Room::Member::Owns(uint16_t serial) const {
  return std::ranges::any_of(
      Objects, [&](const notice::ObjectCreated& object) { return object.Object.Serial == serial; });
}

Room::Member& Room::MemberOf(PeerId peer) {
  // Dereferenced without a check, so `peer` must be a member. The reference holds only until
  // `_members` changes.
  return *std::ranges::find(_members, peer, &Member::Peer);
}

// Numbers count up, so that a leaver's comes round again as late as can be.
PlayerNumber Room::TakeFreeNumber() {
  do {
    // Stays within 1 to the maximum: with a maximum of 5, 0 and 5 both lead to 1. Numbers in use
    // are skipped, so the loop needs at least one free number to end.
    _lastNumber = _lastNumber % kMaxPlayerNumber + 1;
  } while (std::ranges::find(_members, _lastNumber, &Member::Number) != _members.end());
  return _lastNumber;
}

void Room::Brief(PeerId newcomer) {
  notice::RoomJoined joined{Name(), _epoch, {}, _properties, _keys.MasterKeys};
  for (const Member& member : _members) {
    joined.Members.push_back({member.Number, member.Nickname});
  }
  // Goes first, so that the newcomer knows the members before properties and objects refer to
  // their numbers.
  _outbox.Send(newcomer, std::move(joined));
  for (const Member& member : _members) {
    if (!member.PlayerProperties.empty()) {
      _outbox.Send(newcomer,
                   notice::PlayerPropertiesChanged{member.Number, member.PlayerProperties});
    }
    for (const notice::ObjectCreated& object : member.Objects) {
      _outbox.Send(newcomer, object);
    }
  }
}

// Touches only what changes: a full room holds most of a megabyte.
void Room::Store(const Properties& changes) {
  // Compares against the old properties and may throw, so it precedes every change below.
  _undeclaredKeys = CheckRoomChanges(_properties, _undeclaredKeys, changes, _keys);
  Properties listed;
  for (const auto& [key, value] : changes) {
    if (Has(_keys.LobbyKeys, key)) {
      // An absent key reads as null, so removing it again, or writing an equal value, does not
      // trigger a new listing.
      _listingChanged |= _listing.LobbyProperties.Get(key) != value;
      // Nulls are collected too; the merge below needs them to remove keys from the listing.
      listed.Set(key, value);
    }
  }
  // Merged alike, the lobby's values keep the order that they have in the whole set.
  _listing.LobbyProperties.Merge(listed);
  _properties.Merge(changes);
}

void Room::Broadcast(PeerId sender, EReceivers receivers, const Notice& notice,
                     EDelivery delivery) {
  // A member only to reuse its memory between broadcasts; nothing in it carries over. If it stays
  // empty, the outbox encodes and sends nothing.
  _receivers.clear();
  for (const Member& member : _members) {
    if (member.Peer != sender || receivers == EReceivers::All) {
      _receivers.push_back(member.Peer);
    }
  }
  _outbox.Send(_receivers, notice, delivery);
}

}  // namespace relay
