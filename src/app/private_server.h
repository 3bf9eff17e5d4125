#pragma once

#include <list>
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
  // The current engine's connections are lost, as when its machine goes offline; the next ones
  // work.
  void CutCurrentEngine();
  // The server dies with its rooms, and comes back empty. Meanwhile nobody answers.
  void Stop();
  void Start();

 private:
  class Ticker;

  void RunUntil(std::chrono::microseconds time);

  FileHost _files;
  relay::MemoryNetwork _network;
  // One for each engine served.
  std::list<relay::MemoryLine> _lines;
  std::optional<relay::Address> _address;
  std::chrono::microseconds _now{0};
  std::unique_ptr<relay::Server> _server;
};

}  // namespace ringfall::app
