#pragma once

#include <future>
#include <vector>

#include "relay/transport/transport.h"

namespace relay {

// The real network. Each client connection is served by a thread of its own, which keeps it alive
// through long frames; a listener is served by whoever calls it.
class UdpNetwork final : public INetwork {
 public:
  Millis Now() const override;
  std::unique_ptr<IConnection> Connect(const Address& address, Millis lossTimeout) override;
  std::unique_ptr<IListener> Listen(const ListenOptions& options) override;

 private:
  // Destroying these waits for the connections that are still saying goodbye.
  std::vector<std::future<void>> _pumps;
};

}  // namespace relay
