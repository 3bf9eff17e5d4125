#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "relay/transport/transport.h"

namespace relay {

// How badly a MemoryNetwork carries messages. A lost reliable message is sent again, so it only
// comes late and holds up those behind it.
struct NetworkFaults {
  // Shares from 0 to 1. A loss of 1 is an outage: connections time out if it lasts.
  float Loss = 0;
  float Duplication = 0;
  // One way. Each message adds a random part of `Jitter`, which reorders the unreliable ones.
  Millis Delay{0};
  Millis Jitter{0};
};

// A network inside one thread, on a clock that moves only when told. The same seed and the same
// calls give the same run.
class MemoryNetwork final : public INetwork {
  friend class MemoryLine;

 public:
  explicit MemoryNetwork(uint32_t seed = 1) : _random(seed) {}

  void Advance(std::chrono::microseconds time);
  void SetFaults(const NetworkFaults& faults) { _faults = faults; }

  Millis Now() const override;
  std::unique_ptr<IConnection> Connect(const Address& address, Millis lossTimeout) override;
  std::unique_ptr<IListener> Listen(const ListenOptions& options) override;

 private:
  struct Pipe;
  struct Link;
  class Connection;
  class Listener;

  std::shared_ptr<Link> Dial(const Address& address, Millis lossTimeout);
  void Carry(Pipe& pipe, LinkEvent event, EDelivery delivery);
  std::optional<LinkEvent> TakeArrived(Pipe& pipe);
  // Tells both ends, after what is on its way.
  void HangUp(Link& link);
  // Tells both ends at once, and loses what is on its way.
  void Sever(Link& link);
  bool IsOut() const { return _faults.Loss >= 1; }
  bool Happens(float share);
  Millis TravelTime();

  std::chrono::microseconds _now{0};
  Millis _lastCarried{0};
  NetworkFaults _faults;
  std::mt19937 _random;
  std::map<uint16_t, Listener*> _listeners;
  std::vector<std::weak_ptr<Link>> _links;
  PeerId _connectionCount = 0;
};

// One machine's way onto a MemoryNetwork, whose connections can be lost while the others' go on.
class MemoryLine final : public INetwork {
 public:
  // `network` must outlive it.
  explicit MemoryLine(MemoryNetwork& network) : _network(network) {}

  // Both ends of each present connection hear at once that it is lost.
  void Cut();

  Millis Now() const override { return _network.Now(); }
  std::unique_ptr<IConnection> Connect(const Address& address, Millis lossTimeout) override;
  std::unique_ptr<IListener> Listen(const ListenOptions& options) override {
    return _network.Listen(options);
  }

 private:
  MemoryNetwork& _network;
  std::vector<std::weak_ptr<MemoryNetwork::Link>> _links;
};

}  // namespace relay
