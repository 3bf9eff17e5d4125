#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "relay/log.h"
#include "relay/server/allowance.h"
#include "relay/server/lobby.h"
#include "relay/server/server_settings.h"

namespace relay {

// The name server, the master server of its regions, and their rooms, on one address. It trusts
// no peer: whoever breaks the protocol is told why and dropped, and nobody else is affected.
class Server {
 public:
  // Throws ListenError.
  Server(INetwork& network, ServerSettings settings, Log log);

  Address LocalAddress() const { return _listener->LocalAddress(); }
  size_t PeerCount() const { return _sessions.size(); }

  // Handles what has arrived and sends the answers. Never blocks.
  void Update();

 private:
  enum class EStage { Greeting, NameServer, Master, InLobby, InRoom };

  struct Session {
    PeerId Peer;
    std::string Host;
    Millis OpenedAt;
    Allowance MessageAllowance;
    Allowance ByteAllowance;
    EStage Stage = EStage::Greeting;
    std::string Nickname;
    // Set in the lobby and in a room.
    Lobby* CurrentLobby = nullptr;
    Room* CurrentRoom = nullptr;
  };

  void Open(PeerId peer);
  void Receive(Session& session, ByteView message);
  void Expel(PeerId peer, const std::string& reason);
  void Forget(PeerId peer);
  void Sweep();

  void Handle(Session& session, request::Hello&& request);
  void Handle(Session& session, request::AskTime&& request);
  void Handle(Session& session, request::SetNickname&& request);
  void Handle(Session& session, request::JoinLobby&& request);
  void Handle(Session& session, request::CreateRoom&& request);
  void Handle(Session& session, request::JoinRoom&& request);
  void Handle(Session& session, request::JoinRandomRoom&& request);
  void Handle(Session& session, request::LeaveRoom&& request);
  void Handle(Session& session, request::Stream&& request);
  void Handle(Session& session, request::RaiseEvent&& request);
  template <class RoomRequest>
  void Handle(Session& session, RoomRequest&& request);

  bool Serves(const std::string& region) const;
  void Enter(Session& session, Room& room);
  void ReturnToMaster(Session& session);

  INetwork& _network;
  ServerSettings _settings;
  Log _log;
  std::unique_ptr<IListener> _listener;
  Outbox _outbox;
  std::map<PeerId, Session> _sessions;
  std::unordered_map<std::string, size_t> _peersByHost;
  std::map<std::string, Lobby> _lobbies;
  uint64_t _roomCount = 0;
  Millis _nextSweep{};
};

}  // namespace relay
