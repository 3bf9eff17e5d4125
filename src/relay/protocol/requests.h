#pragma once

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "relay/protocol/limits.h"
#include "relay/protocol/value.h"

// What a client sends. `Fields` lists a message's members in their order on the wire. No request
// names its sender or an object's owner: the server adds those, so they cannot be forged.
namespace relay {

enum class EReceivers : uint8_t { All, Others };

struct RoomOptions {
  // 0 stands for as many as the service allows.
  uint8_t MaxPlayers = 0;
  Properties InitialProperties;
  // The keys that the lobby lists and that filters see.
  std::vector<std::string> LobbyKeys;
  // The keys that only the master may write.
  std::vector<std::string> MasterKeys;

  static auto Fields(auto& m) {
    return std::tie(m.MaxPlayers, m.InitialProperties, m.LobbyKeys, m.MasterKeys);
  }
};

// What every client needs to create its copy of a network object.
struct ObjectBlueprint {
  std::string Template;
  glm::vec3 Position{0};
  glm::quat Rotation{1, 0, 0, 0};

  static auto Fields(auto& m) { return std::tie(m.Template, m.Position, m.Rotation); }
};

// One sample of an object's state stream.
struct ObjectState {
  // Degrees.
  float Yaw = 0;
  Values Items;

  static auto Fields(auto& m) { return std::tie(m.Yaw, m.Items); }
};

namespace request {

// The first message. Its layout never changes, so that any two versions can tell they differ.
struct Hello {
  uint16_t Protocol = kProtocolVersion;
  std::string AppId;
  std::string AppVersion;
  // Empty for the name server.
  std::string Region;

  static auto Fields(auto& m) { return std::tie(m.Protocol, m.AppId, m.AppVersion, m.Region); }
};

struct AskTime {
  uint32_t ClientTime = 0;

  static auto Fields(auto& m) { return std::tie(m.ClientTime); }
};

struct SetNickname {
  std::string Nickname;

  static auto Fields(auto& m) { return std::tie(m.Nickname); }
};

struct JoinLobby {
  std::string Lobby;

  static auto Fields(auto& m) { return std::tie(m.Lobby); }
};

struct CreateRoom {
  RoomOptions Options;

  static auto Fields(auto& m) { return std::tie(m.Options); }
};

struct JoinRoom {
  std::string Room;

  static auto Fields(auto& m) { return std::tie(m.Room); }
};

struct JoinRandomRoom {
  std::string Filter;

  static auto Fields(auto& m) { return std::tie(m.Filter); }
};

struct LeaveRoom {
  static auto Fields(auto&) { return std::tie(); }
};

struct SetRoomProperties {
  Properties Changes;

  static auto Fields(auto& m) { return std::tie(m.Changes); }
};

struct SetPlayerProperties {
  Properties Changes;

  static auto Fields(auto& m) { return std::tie(m.Changes); }
};

struct RaiseEvent {
  uint8_t Code = 0;
  EReceivers Receivers = EReceivers::Others;
  Value Content;
  // Sent and passed on unreliably: it may be lost, doubled or overtaken, and holds up nothing.
  bool Unreliable = false;

  static auto Fields(auto& m) { return std::tie(m.Code, m.Receivers, m.Unreliable, m.Content); }
};

struct CreateObject {
  uint16_t Serial = 0;
  ObjectBlueprint Blueprint;

  static auto Fields(auto& m) { return std::tie(m.Serial, m.Blueprint); }
};

struct DestroyObject {
  uint16_t Serial = 0;

  static auto Fields(auto& m) { return std::tie(m.Serial); }
};

struct Stream {
  uint16_t Serial = 0;
  // Counts the samples, so that a late one can be told from a new one.
  uint32_t Sequence = 0;
  ObjectState State;

  static auto Fields(auto& m) { return std::tie(m.Serial, m.Sequence, m.State); }
};

struct Call {
  uint16_t Serial = 0;
  EReceivers Receivers = EReceivers::Others;
  std::string Method;
  Values Arguments;

  static auto Fields(auto& m) { return std::tie(m.Serial, m.Receivers, m.Method, m.Arguments); }
};

}  // namespace request

// The order of the alternatives gives their tags on the wire.
using Request =
    std::variant<request::Hello, request::AskTime, request::SetNickname, request::JoinLobby,
                 request::CreateRoom, request::JoinRoom, request::JoinRandomRoom,
                 request::LeaveRoom, request::SetRoomProperties, request::SetPlayerProperties,
                 request::RaiseEvent, request::CreateObject, request::DestroyObject,
                 request::Stream, request::Call>;

}  // namespace relay
