#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "relay/log.h"
#include "relay/server/server_settings.h"
#include "relay/transport/udp_network.h"

namespace relay {

class Server;

// Calls `update` every few milliseconds. What gathers for one peer meanwhile shares a datagram,
// and datagrams are what costs.
void RunInBatches(const std::stop_token& stop, const std::function<void()>& update);

// A server on UDP that runs on a thread of its own for as long as this object lives.
class ServerThread {
 public:
  // Listens before it returns, or throws ListenError. `log` is called on the server's thread.
  ServerThread(ServerSettings settings, Log log);
  ~ServerThread();

  const Address& LocalAddress() const { return _address; }

 private:
  UdpNetwork _network;
  std::unique_ptr<Server> _server;
  Address _address;
  std::jthread _thread;
};

}  // namespace relay
