#pragma once

#include <memory>
#include <optional>

#include "app/file_host.h"
#include "relay/transport/memory_network.h"

namespace relay {
class Server;
}

namespace ringfall::app {

// A server for games on the stepped clock, reached through memory. It needs no stepping of its
// own: it works at the start of every game's frame, and its clock follows the game that is
// furthest ahead. So games that are stepped in turn play together in lock step.
class PrivateServer : public std::enable_shared_from_this<PrivateServer> {
 public:
  PrivateServer();
  ~PrivateServer();

  // Makes this the current engine's server and file host. The engine then keeps it alive.
  void ServeCurrentEngine();

  // For making the connection slow or lossy.
  relay::MemoryNetwork& Network() { return _network; }

 private:
  class Ticker;

  void RunUntil(std::chrono::microseconds time);

  FileHost _files;
  relay::MemoryNetwork _network;
  std::chrono::microseconds _now{0};
  std::unique_ptr<relay::Server> _server;
};

}  // namespace ringfall::app
