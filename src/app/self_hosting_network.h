#pragma once

#include <optional>

#include "app/file_host.h"
#include "relay/server/server_thread.h"
#include "relay/transport/udp_network.h"

namespace ringfall::app {

// UDP for a game that was given no server. Whenever nothing else on this machine serves the
// address, a server starts inside the game, so a second game joins the first one's, and takes over
// when the first one quits.
class SelfHostingNetwork final : public relay::INetwork {
 public:
  // Only this machine can reach the server, whatever else its address could have been.
  static bool CanHost(const relay::Address& address);

  explicit SelfHostingNetwork(relay::ServerSettings settings);

  relay::Millis Now() const override { return _udp.Now(); }
  std::unique_ptr<relay::IConnection> Connect(const relay::Address& address,
                                              relay::Millis lossTimeout) override;
  std::unique_ptr<relay::IListener> Listen(const relay::ListenOptions& options) override;

 private:
  void HostIfNobodyDoes();

  relay::ServerSettings _settings;
  std::optional<relay::ServerThread> _server;
  std::optional<FileHost> _files;
  // Last, so that connections say goodbye while the server still runs.
  relay::UdpNetwork _udp;
};

}  // namespace ringfall::app
