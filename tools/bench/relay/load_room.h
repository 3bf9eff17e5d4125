#pragma once

#include <vector>

#include "relay/protocol/codec.h"
#include "relay/transport/enet_host.h"

namespace ringfall::bench {

inline constexpr size_t kRoomSize = 20;

struct LoadTally {
  int64_t ReliableSent = 0;
  int64_t ReliableReceived = 0;
  // From the sender to each receiver.
  std::vector<float> DelaysMs;
};

// The clients of one room, played at the level of the protocol so that a few threads can play
// thousands. Each has a connection of its own; they share a socket.
class LoadRoom {
 public:
  // Without `speaksRelay`, the clients only connect, and give the room's number as they do.
  LoadRoom(uint16_t port, uint32_t number, bool speaksRelay);
  LoadRoom(LoadRoom&&) = default;

  // Call it until it gives true.
  bool GetSeated();
  // While `isSending`, each client streams ten times a second and raises one event a second.
  void Play(bool isSending, LoadTally& tally);

 private:
  struct Client {
    ENetPeer* Peer = nullptr;
    // In seconds.
    double NextSend = 0;
    uint32_t Sequence = 0;
  };

  void Greet(ENetPeer* peer);
  void Answer(ENetPeer* peer, const relay::Notice& notice);
  void ConnectClients(size_t count);

  relay::HostPointer _host;
  uint16_t _port;
  uint32_t _number;
  bool _speaksRelay;
  std::string _name;
  std::vector<Client> _clients;
  size_t _seated = 0;
};

}  // namespace ringfall::bench
