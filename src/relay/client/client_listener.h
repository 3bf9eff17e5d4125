#pragma once

#include <string>

#include "relay/protocol/notices.h"

namespace relay {

struct Player {
  int Number = 0;
  std::string Nickname;
  bool IsLocal = false;
  Properties PlayerProperties;
};

enum class EDisconnectCause {
  // Disconnect was called, or a new connection was asked for.
  Requested,
  // The server never answered, or turned the client away at the door.
  ConnectFailed,
  // A working connection fell silent, timed out in the background, or was ended by the server.
  Lost,
};

enum class ERoomRequest { Create, JoinByName, JoinRandom };

// What a Client tells its application, always after the change that it reports. A listener may
// call the client; an exception that it throws is logged and ends only that one notification.
class IClientListener {
 public:
  virtual ~IClientListener() = default;

  virtual void OnDisconnected(EDisconnectCause) {}

  virtual void OnJoinedRoom(ERoomRequest) {}
  virtual void OnRoomRequestFailed(ERoomRequest, const std::string& /*reason*/) {}
  virtual void OnPlayerEntered(int /*player*/) {}
  virtual void OnPlayerLeft(int /*player*/) {}
  virtual void OnMasterSwitched(int /*master*/) {}

  virtual void OnRoomPropertiesChanged(const Properties& /*changes*/) {}
  virtual void OnPlayerPropertiesChanged(int /*player*/, const Properties& /*changes*/) {}
  virtual void OnEvent(const notice::Event&) {}

  // Also for this client's own objects.
  virtual void OnObjectCreated(const notice::ObjectCreated&, const Player& /*owner*/) {}
  virtual void OnObjectDestroyed(ObjectId, bool /*isLocal*/) {}
  virtual void OnStream(const notice::Stream&) {}
  virtual void OnCall(const notice::Call&) {}
};

}  // namespace relay
