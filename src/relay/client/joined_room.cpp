/*
 * Applies entries, departures, property merges and object samples to tables in memory. Players
 * stay in order of entry, and the front one counts as the master. The map of last sample numbers
 * is also the set of objects that exist. Local property writes wait in a queue until they are
 * confirmed, and remote writes are filtered against that queue.
 */
#include "relay/client/joined_room.h"

#include <algorithm>

#include "relay/protocol/codec.h"

namespace relay {
namespace {

// Twice what the server allows, for the keys of writes that it has not seen yet.
constexpr size_t kMaxRoomKeys = 2 * (kMaxLobbyKeys + kMaxMasterKeys + kMaxUndeclaredKeys);

}  // namespace

JoinedRoom::JoinedRoom(notice::RoomJoined joined)
    : _name(std::move(joined.Name)), _masterKeys(std::move(joined.MasterKeys)) {
  Require(!joined.Members.empty(), "a room without members");
  // The local player is the last member listed. The number must be set before the loop, since
  // AddPlayer compares each entry with it.
  _localNumber = joined.Members.back().Player;
  for (const notice::PlayerEntered& member : joined.Members) {
    AddPlayer(member);
  }
  MergeRemoteWrite(joined.RoomProperties);
}

const Player* JoinedRoom::FindPlayer(int number) const {
  const auto player = std::ranges::find(_players, number, &Player::Number);
  return player == _players.end() ? nullptr : &*player;
}

bool JoinedRoom::MayWrite(const std::string& key) const {
  return IsMaster() || std::ranges::find(_masterKeys, key) == _masterKeys.end();
}

std::vector<ObjectId> JoinedRoom::ObjectsOf(int player) const {
  std::vector<ObjectId> objects;
  // Gives a copy, so a caller may remove objects while it walks the result.
  for (const auto& [id, sequence] : _lastSequences) {
    if (id.Owner == player) {
      objects.push_back(id);
    }
  }
  return objects;
}

ObjectId JoinedRoom::NextLocalObjectId() {
  ObjectId id{.Owner = static_cast<PlayerNumber>(_localNumber)};
  // The serial wraps from 65535 to 0, so one still in use may come round again and is skipped.
  // With at most 16 objects to a player, a free one is soon found.
  do {
    id.Serial = ++_lastSerial;
  } while (HasObject(id));
  return id;
}

void JoinedRoom::AddPlayer(const notice::PlayerEntered& entered) {
  Require(entered.Player >= 1 && entered.Player <= kMaxPlayerNumber, "a bad player number");
  Require(!FindPlayer(entered.Player), "a player entered twice");
  Require(_players.size() < kMaxRoomPlayers, "too many players");
  _players.push_back({entered.Player, entered.Nickname, entered.Player == _localNumber});
}

void JoinedRoom::RemovePlayer(int number) {
  // The order of the others is kept, so when the master goes the next longest present takes over.
  // An unknown number changes nothing.
  std::erase_if(_players, [&](const Player& player) { return player.Number == number; });
}

void JoinedRoom::MergePlayerProperties(int number, const Properties& changes) {
  const auto player = std::ranges::find(_players, number, &Player::Number);
  Require(player != _players.end(), "properties of an unknown player");
  // Merged in a copy, so that a refused change leaves the player as it was.
  Properties merged = player->PlayerProperties;
  merged.Merge(changes);
  CheckPlayerProperties(merged);
  player->PlayerProperties = std::move(merged);
}

void JoinedRoom::MergeLocalWrite(const Properties& changes) {
  _properties.Merge(changes);
  _unconfirmedWrites.push_back(changes);
}

void JoinedRoom::ConfirmLocalWrite() {
  Require(!_unconfirmedWrites.empty(), "a write was confirmed that was never made");
  // Confirmations carry no key here: each one stands for the oldest waiting write.
  _unconfirmedWrites.pop_front();
}

Properties JoinedRoom::MergeRemoteWrite(const Properties& changes) {
  CheckPropertySizes(changes);
  Properties effective;
  for (const Properties::Entry& change : changes) {
    const auto overwrites = [&](const Properties& write) { return write.Contains(change.first); };
    // With a local write to "a" waiting, a remote change of "a" and "b" sets and returns only "b".
    if (std::ranges::none_of(_unconfirmedWrites, overwrites)) {
      effective.Set(change.first, change.second);
    }
  }
  _properties.Merge(effective);
  Require(_properties.size() <= kMaxRoomKeys, "too many room properties");
  return effective;
}

void JoinedRoom::AddObject(ObjectId id) {
  Require(FindPlayer(id.Owner) && !HasObject(id), "an object that cannot exist");
  Require(ObjectsOf(id.Owner).size() < kMaxObjectsPerPlayer, "too many objects");
  _lastSequences[id] = 0;
}

bool JoinedRoom::AcceptSample(ObjectId id, uint32_t sequence) {
  const auto last = _lastSequences.find(id);
  // After sample 7 of another player's object, 9 is taken, and a late 8 or a repeated 9 is
  // refused.
  if (last == _lastSequences.end() || id.Owner == _localNumber || sequence <= last->second) {
    return false;
  }
  last->second = sequence;
  return true;
}

}  // namespace relay
