/*
 * Runs each client connection on its own thread, which resolves the address, connects, then
 * alternates between a locked service pass and an unlocked wait on the socket until the connection
 * is over. The owner's handle and that thread share one link object, and its mutex guards the ENet
 * host, the peer and the event queue. Events pass from ENet into the queue, from which the owner
 * polls them; sends go straight to the peer under the same lock. Listening is handed to
 * UdpListener.
 */
#include "relay/transport/udp_network.h"

#include <deque>
#include <mutex>

#include "relay/protocol/limits.h"
#include "relay/transport/enet_host.h"
#include "relay/transport/udp_listener.h"

namespace relay {
namespace {

// The longest that a sent message waits for its datagram.
constexpr enet_uint32 kPumpPeriodMs = 4;
// Reaching this ends the connection, so an owner that stops polling cannot make the queue grow
// without bound.
constexpr size_t kMaxUnpolledBytes = 32 * 1024 * 1024;

// The state of a connection, shared by its owner and by the thread that pumps it.
class UdpLink {
 public:
  void Pump(const Address& address, Millis lossTimeout) {
    // Resolved before the lock is taken, so a slow lookup does not block the owner's calls.
    const std::optional<ENetAddress> resolved = Resolve(address);
    if (resolved && Open(*resolved, lossTimeout)) {
      while (Service(lossTimeout)) {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        // Waits unlocked so that the owner can send and poll meanwhile; only this thread sets or
        // resets `_host`.
        enet_socket_wait(_host->socket, &condition, kPumpPeriodMs);
      }
    }
    Finish();
  }

  void Send(ByteView message, EDelivery delivery) {
    const std::lock_guard lock(_mutex);
    // Null before Open and after Finish: a message sent then is dropped.
    if (_peer) {
      SendToPeers({&_peer, 1}, message, delivery);
    }
  }

  std::optional<LinkEvent> Poll() {
    const std::lock_guard lock(_mutex);
    if (_events.empty()) {
      return std::nullopt;
    }
    LinkEvent event = std::move(_events.front());
    _events.pop_front();
    // Must subtract exactly what Push added, or the count drifts from the queue.
    _unpolledBytes -= sizeof event + event.Payload.size();
    return event;
  }

  Millis RoundTrip() const {
    const std::lock_guard lock(_mutex);
    return _roundTrip;
  }

  void SetDeadline(std::optional<Millis> moment) {
    const std::lock_guard lock(_mutex);
    _deadline = moment;
  }

  void HangUp() {
    const std::lock_guard lock(_mutex);
    // Replaces any earlier deadline, so the pump ends even if the server never answers the
    // goodbye.
    _deadline = SteadyNow() + kLinger;
    _abandoned = true;
    if (_peer) {
      enet_peer_disconnect_later(_peer, 0);
      enet_host_flush(_host.get());
    }
  }

 private:
  bool Open(const ENetAddress& address, Millis lossTimeout) {
    const std::lock_guard lock(_mutex);
    // The owner may have hung up while the address was being resolved; then no connect is sent.
    _host = _abandoned ? nullptr : CreateHost(nullptr, 1, 4 * kMaxNoticeBytes);
    _peer = _host ? enet_host_connect(_host.get(), &address, kChannelCount, 0) : nullptr;
    if (_peer) {
      ConfigurePeer(_peer, lossTimeout);
    }
    return _peer != nullptr;
  }

  // False once the connection is over.
  bool Service(Millis lossTimeout) {
    const std::lock_guard lock(_mutex);
    HoldResendWaits(*_host);
    ENetEvent event;
    // Checked before each event, so a burst stops at the unpolled limit or the deadline.
    while (MayGoOn() && enet_host_service(_host.get(), &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        // Not queued here, because Finish adds the one Closed event for every ending.
        return false;
      }
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        ConfigurePeer(_peer, lossTimeout);
      }
      Push(TakeEvent(event));
    }
    _roundTrip = std::max(Millis(_peer->roundTripTime), Millis(1));
    _stall.Look(*_peer, SteadyNow());
    return MayGoOn();
  }

  bool MayGoOn() const {
    const Millis now = SteadyNow();
    return _peer->state != ENET_PEER_STATE_DISCONNECTED && _unpolledBytes < kMaxUnpolledBytes &&
           !(_deadline && now >= *_deadline) && !_stall.HasStalled(now);
  }

  void Finish() {
    const std::lock_guard lock(_mutex);
    if (_peer) {
      enet_peer_disconnect_now(_peer, 0);
    }
    _peer = nullptr;
    _host.reset();
    Push({.Kind = LinkEvent::EKind::Closed, .ArrivedAt = SteadyNow()});
  }

  void Push(LinkEvent event) {
    // Counts the event itself too, so empty messages also use up the limit.
    _unpolledBytes += sizeof event + event.Payload.size();
    _events.push_back(std::move(event));
  }

  mutable std::mutex _mutex;
  HostPointer _host;
  ENetPeer* _peer = nullptr;
  std::deque<LinkEvent> _events;
  size_t _unpolledBytes = 0;
  Millis _roundTrip{1};
  std::optional<Millis> _deadline;
  StallWatch _stall;
  bool _abandoned = false;
};

class UdpConnection final : public IConnection {
 public:
  explicit UdpConnection(std::shared_ptr<UdpLink> link) : _link(std::move(link)) {}
  ~UdpConnection() override { _link->HangUp(); }

  void Send(ByteView message, EDelivery delivery) override { _link->Send(message, delivery); }
  std::optional<LinkEvent> Poll() override { return _link->Poll(); }
  Millis RoundTrip() const override { return _link->RoundTrip(); }
  void SetDeadline(std::optional<Millis> moment) override { _link->SetDeadline(moment); }

 private:
  std::shared_ptr<UdpLink> _link;
};

}  // namespace

Millis UdpNetwork::Now() const {
  return SteadyNow();
}

std::unique_ptr<IConnection> UdpNetwork::Connect(const Address& address, Millis lossTimeout) {
  // Only finished pumps are erased: destroying the future of a running one would block until it
  // ends.
  std::erase_if(_pumps, [](const std::future<void>& pump) {
    return pump.wait_for(Millis(0)) == std::future_status::ready;
  });
  auto link = std::make_shared<UdpLink>();
  // The thread holds its own share of the link, which therefore outlives the UdpConnection while
  // it says goodbye.
  _pumps.push_back(std::async(std::launch::async, &UdpLink::Pump, link, address, lossTimeout));
  return std::make_unique<UdpConnection>(std::move(link));
}

std::unique_ptr<IListener> UdpNetwork::Listen(const ListenOptions& options) {
  return std::make_unique<UdpListener>(options);
}

}  // namespace relay
