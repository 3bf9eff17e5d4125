#pragma once

#include <span>

#include "relay/protocol/codec.h"
#include "relay/transport/transport.h"

namespace relay {

// The server's way out: encodes a notice once, however many receive it.
class Outbox {
 public:
  Outbox(const INetwork& network, IListener& listener) : _network(network), _listener(listener) {}

  void Send(std::span<const PeerId> peers, const Notice& notice,
            EDelivery delivery = EDelivery::Reliable) {
    if (!peers.empty()) {
      _listener.Send(peers, Encode(notice), delivery);
    }
  }

  void Send(PeerId peer, const Notice& notice, EDelivery delivery = EDelivery::Reliable) {
    Send({&peer, 1}, notice, delivery);
  }

  // The time stamp for notices: milliseconds, wrapping.
  uint32_t ServerTime() const { return static_cast<uint32_t>(_network.Now().count()); }

 private:
  const INetwork& _network;
  IListener& _listener;
};

}  // namespace relay
