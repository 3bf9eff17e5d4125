#pragma once

#include <compare>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "relay/protocol/requests.h"

// What a server sends. Every `Time` is in milliseconds of the room's clock, every `ServerTime` in
// milliseconds of the server's; both wrap at 2^32.
namespace relay {

// 1 to kMaxPlayerNumber; unique within a room.
using PlayerNumber = uint16_t;

struct ObjectId {
  PlayerNumber Owner = 0;
  uint16_t Serial = 0;

  auto operator<=>(const ObjectId&) const = default;
  static auto Fields(auto& m) { return std::tie(m.Owner, m.Serial); }
};

struct Region {
  std::string Code;
  // "HOST:PORT" of its master server; empty when that is the name server itself.
  std::string Address;

  static auto Fields(auto& m) { return std::tie(m.Code, m.Address); }
};

struct RoomListing {
  std::string Name;
  uint8_t MaxPlayers = 0;
  uint8_t PlayerCount = 0;
  Properties LobbyProperties;

  static auto Fields(auto& m) {
    return std::tie(m.Name, m.MaxPlayers, m.PlayerCount, m.LobbyProperties);
  }
};

namespace notice {

// The last message before the server hangs up. Its layout never changes.
struct Refused {
  std::string Reason;

  static auto Fields(auto& m) { return std::tie(m.Reason); }
};

struct Welcome {
  uint32_t ServerTime = 0;
  std::vector<Region> Regions;

  static auto Fields(auto& m) { return std::tie(m.ServerTime, m.Regions); }
};

struct TimeAnswer {
  uint32_t ClientTime = 0;
  uint32_t ServerTime = 0;

  static auto Fields(auto& m) { return std::tie(m.ClientTime, m.ServerTime); }
};

struct LobbyJoined {
  static auto Fields(auto&) { return std::tie(); }
};

struct RoomList {
  std::vector<RoomListing> Rooms;

  static auto Fields(auto& m) { return std::tie(m.Rooms); }
};

struct JoinFailed {
  std::string Reason;

  static auto Fields(auto& m) { return std::tie(m.Reason); }
};

struct PlayerEntered {
  PlayerNumber Player = 0;
  std::string Nickname;

  static auto Fields(auto& m) { return std::tie(m.Player, m.Nickname); }
};

// Followed by the members' properties and the cached objects, as ordinary notices.
struct RoomJoined {
  std::string Name;
  // The server time at which the room's clock read zero.
  uint32_t Epoch = 0;
  // The longest present first, which is the master; the receiver last.
  std::vector<PlayerEntered> Members;
  Properties RoomProperties;
  std::vector<std::string> MasterKeys;

  static auto Fields(auto& m) {
    return std::tie(m.Name, m.Epoch, m.Members, m.RoomProperties, m.MasterKeys);
  }
};

struct RoomLeft {
  static auto Fields(auto&) { return std::tie(); }
};

// The player's objects go with it.
struct PlayerLeft {
  PlayerNumber Player = 0;

  static auto Fields(auto& m) { return std::tie(m.Player); }
};

struct RoomPropertiesChanged {
  Properties Changes;

  static auto Fields(auto& m) { return std::tie(m.Changes); }
};

// Marks the place of the receiver's own write among the changes of the others.
struct RoomPropertiesAccepted {
  static auto Fields(auto&) { return std::tie(); }
};

struct PlayerPropertiesChanged {
  PlayerNumber Player = 0;
  Properties Changes;

  static auto Fields(auto& m) { return std::tie(m.Player, m.Changes); }
};

struct Event {
  PlayerNumber Sender = 0;
  uint8_t Code = 0;
  Value Content;
  // As it was raised. Such an event can arrive at any time: after its sender or its room was left.
  bool Unreliable = false;

  static auto Fields(auto& m) { return std::tie(m.Sender, m.Code, m.Unreliable, m.Content); }
};

struct ObjectCreated {
  ObjectId Object;
  uint32_t Time = 0;
  ObjectBlueprint Blueprint;

  static auto Fields(auto& m) { return std::tie(m.Object, m.Time, m.Blueprint); }
};

struct ObjectDestroyed {
  ObjectId Object;

  static auto Fields(auto& m) { return std::tie(m.Object); }
};

struct Stream {
  ObjectId Object;
  uint32_t Time = 0;
  uint32_t Sequence = 0;
  ObjectState State;

  static auto Fields(auto& m) { return std::tie(m.Object, m.Time, m.Sequence, m.State); }
};

// Its sender is the object's owner.
struct Call {
  ObjectId Object;
  uint32_t Time = 0;
  std::string Method;
  Values Arguments;

  static auto Fields(auto& m) { return std::tie(m.Object, m.Time, m.Method, m.Arguments); }
};

}  // namespace notice

// The order of the alternatives gives their tags on the wire.
using Notice =
    std::variant<notice::Refused, notice::Welcome, notice::TimeAnswer, notice::LobbyJoined,
                 notice::RoomList, notice::JoinFailed, notice::RoomJoined, notice::RoomLeft,
                 notice::PlayerEntered, notice::PlayerLeft, notice::RoomPropertiesChanged,
                 notice::RoomPropertiesAccepted, notice::PlayerPropertiesChanged, notice::Event,
                 notice::ObjectCreated, notice::ObjectDestroyed, notice::Stream, notice::Call>;

}  // namespace relay
