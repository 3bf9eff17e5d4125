/*
 * Imitates a network within one process, on a clock that moves only in Advance. The two ends of a
 * connection share a Link with a Pipe for each direction. Carry files an event under the moment it
 * will arrive, after delay, jitter and loss, and TakeArrived hands it out once the clock has
 * reached that moment. Connections and listeners own the links and the network only watches them,
 * but both refer back to the network and must not outlive it.
 */
#include "relay/transport/memory_network.h"

#include <fmt/format.h>

#include <utility>

namespace relay {
namespace {

using EKind = LinkEvent::EKind;

constexpr Millis kResendSlack{20};
constexpr uint16_t kFirstFreePort = 49152;

}  // namespace

// One direction of a link.
struct MemoryNetwork::Pipe {
  // Entries with the same arrival keep the order they were added in, which reliable messages
  // depend on.
  std::multimap<Millis, LinkEvent> ByArrival;
  // No later reliable message may arrive before this moment.
  Millis LastReliableArrival{0};
};

struct MemoryNetwork::Link {
  Pipe ToServer;
  Pipe ToClient;
  Millis LossTimeout{};
  // When the clock reaches this, Advance hangs up, if the link is still open.
  std::optional<Millis> Deadline;
  // Once false, nothing more is sent, but what is already in the pipes can still arrive.
  bool IsOpen = true;
};

class MemoryNetwork::Connection final : public IConnection {
 public:
  Connection(MemoryNetwork& network, std::shared_ptr<Link> link)
      : _network(network), _link(std::move(link)) {}
  ~Connection() override { _network.HangUp(*_link); }

  void Send(ByteView message, EDelivery delivery) override {
    if (_link->IsOpen) {
      _network.Carry(_link->ToServer, {.Payload{message.begin(), message.end()}}, delivery);
    }
  }

  std::optional<LinkEvent> Poll() override { return _network.TakeArrived(_link->ToClient); }

  Millis RoundTrip() const override {
    // Jitter adds half of itself each way on average: a delay of 50 and a jitter of 10 make 110.
    // The result is never below 1 ms.
    return std::max(2 * _network._faults.Delay + _network._faults.Jitter, Millis(1));
  }

  void SetDeadline(std::optional<Millis> moment) override { _link->Deadline = moment; }

 private:
  MemoryNetwork& _network;
  std::shared_ptr<Link> _link;
};

class MemoryNetwork::Listener final : public IListener {
 public:
  Listener(MemoryNetwork& network, ListenOptions options)
      : _network(network), _options(std::move(options)) {
    // Listeners are found by port alone; the host is not compared.
    _network._listeners[_options.At.Port] = this;
  }

  ~Listener() override {
    _network._listeners.erase(_options.At.Port);
    for (const auto& [peer, link] : _links) {
      _network.HangUp(*link);
    }
  }

  bool Admit(const std::shared_ptr<Link>& link) {
    // A link that has hung up keeps its place until Receive takes its Closed event.
    if (_links.size() >= _options.MaxPeers) {
      return false;
    }
    // The count belongs to the network, so listeners on different ports never give out the same
    // id.
    _links[++_network._connectionCount] = link;
    _network.Carry(link->ToServer, {.Kind = EKind::Opened}, EDelivery::Reliable);
    _network.Carry(link->ToClient, {.Kind = EKind::Opened}, EDelivery::Reliable);
    return true;
  }

  Address LocalAddress() const override { return _options.At; }

  std::vector<LinkEvent> Receive() override {
    std::vector<LinkEvent> events;
    // Events come grouped by peer, and in order of arrival only within each peer.
    for (const auto& [peer, link] : _links) {
      while (std::optional<LinkEvent> event = _network.TakeArrived(link->ToServer)) {
        event->Peer = peer;
        events.push_back(std::move(*event));
      }
    }
    // Closed links go in a second pass, as erasing them above would break the loop over `_links`.
    for (const LinkEvent& event : events) {
      if (event.Kind == EKind::Closed) {
        _links.erase(event.Peer);
      }
    }
    return events;
  }

  void Send(std::span<const PeerId> peers, ByteView message, EDelivery delivery) override {
    for (const PeerId peer : peers) {
      if (Link* link = Find(peer); link && link->IsOpen) {
        _network.Carry(link->ToClient, {.Payload{message.begin(), message.end()}}, delivery);
      }
    }
  }

  bool Flush() override { return false; }

  void Close(PeerId peer) override {
    if (Link* link = Find(peer)) {
      // The client gets its Closed event after the travel time. This side forgets the link at once
      // and so gets none for it.
      _network.HangUp(*link);
      _links.erase(peer);
    }
  }

  std::string HostOf(PeerId) const override { return "memory"; }

  size_t BacklogOf(PeerId peer) const override {
    size_t bytes = 0;
    if (const Link* link = Find(peer)) {
      // Counts what is still travelling and what has arrived but has not been polled.
      for (const auto& [arrival, event] : link->ToClient.ByArrival) {
        bytes += event.Payload.size();
      }
    }
    return bytes;
  }

  // The memory network delivers each message whole.
  bool HasStalled(PeerId) const override { return false; }

 private:
  Link* Find(PeerId peer) const {
    const auto found = _links.find(peer);
    return found == _links.end() ? nullptr : found->second.get();
  }

  MemoryNetwork& _network;
  ListenOptions _options;
  std::map<PeerId, std::shared_ptr<Link>> _links;
};

Millis MemoryNetwork::Now() const {
  // Rounds down: two steps of 600 microseconds from zero give 0 and then 1 ms.
  return std::chrono::duration_cast<Millis>(_now);
}

void MemoryNetwork::Advance(std::chrono::microseconds time) {
  _now += time;
  if (!IsOut()) {
    // Stands still during an outage, so its distance from Now() is how long the outage has lasted.
    // If it stopped at 3000, a link with a LossTimeout of 10000 is severed at 13000.
    _lastCarried = Now();
  }
  // Must come first: the loop below uses what lock() returns without checking it.
  std::erase_if(_links, [](const std::weak_ptr<Link>& link) { return link.expired(); });
  for (const std::weak_ptr<Link>& weak : _links) {
    const std::shared_ptr<Link> link = weak.lock();
    if (link->IsOpen && Now() - _lastCarried >= link->LossTimeout) {
      Sever(*link);
    } else if (link->Deadline && Now() >= *link->Deadline) {
      HangUp(*link);
    }
  }
}

std::unique_ptr<IConnection> MemoryNetwork::Connect(const Address& address, Millis lossTimeout) {
  return std::make_unique<Connection>(*this, Dial(address, lossTimeout));
}

std::shared_ptr<MemoryNetwork::Link> MemoryNetwork::Dial(const Address& address,
                                                         Millis lossTimeout) {
  auto link = std::make_shared<Link>();
  link->LossTimeout = lossTimeout;
  _links.push_back(link);
  const auto listener = _listeners.find(address.Port);
  // With no listener on the port, or a full one, the link starts out closed, and the client hears
  // of it only after `lossTimeout`.
  if (listener == _listeners.end() || !listener->second->Admit(link)) {
    link->IsOpen = false;
    link->ToClient.ByArrival.emplace(Now() + lossTimeout, LinkEvent{.Kind = EKind::Closed});
  }
  return link;
}

std::unique_ptr<IListener> MemoryNetwork::Listen(const ListenOptions& options) {
  ListenOptions bound = options;
  for (uint16_t port = kFirstFreePort; bound.At.Port == 0; ++port) {
    // A taken port leaves 0 here, which keeps the loop going: if 49152 is taken, 49153 is tried
    // next.
    bound.At.Port = _listeners.contains(port) ? 0 : port;
  }
  if (_listeners.contains(bound.At.Port)) {
    throw ListenError(fmt::format("Cannot listen on {}: it is taken", bound.At.ToString()));
  }
  return std::make_unique<Listener>(*this, std::move(bound));
}

void MemoryNetwork::Carry(Pipe& pipe, LinkEvent event, EDelivery delivery) {
  if (delivery == EDelivery::Unreliable) {
    const int copies = Happens(_faults.Loss) ? 0 : Happens(_faults.Duplication) ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      // Each copy draws its own travel time, so unreliable messages can overtake one another.
      pipe.ByArrival.emplace(Now() + TravelTime(), event);
    }
    return;
  }
  Millis arrival = Now() + TravelTime();
  // Each loss costs a round trip and the slack: with a delay of 50, two losses add 240 ms. At a
  // Loss of 1 every draw loses, so only IsOut can end this loop.
  while (!IsOut() && Happens(_faults.Loss)) {
    arrival += 2 * _faults.Delay + kResendSlack;
  }
  // A message that was held up also holds up the reliable ones sent after it.
  pipe.LastReliableArrival = std::max(pipe.LastReliableArrival, arrival);
  pipe.ByArrival.emplace(pipe.LastReliableArrival, std::move(event));
}

std::optional<LinkEvent> MemoryNetwork::TakeArrived(Pipe& pipe) {
  const auto next = pipe.ByArrival.begin();
  // During an outage only a Closed event gets through, and only from the front of the pipe.
  if (next == pipe.ByArrival.end() || next->first > Now() ||
      (IsOut() && next->second.Kind != EKind::Closed)) {
    return std::nullopt;
  }
  LinkEvent event = std::move(next->second);
  event.ArrivedAt = next->first;
  // Closed is the last event an end sees, so unreliable messages due after it are dropped with it.
  pipe.ByArrival.erase(next, event.Kind == EKind::Closed ? pipe.ByArrival.end() : std::next(next));
  return event;
}

void MemoryNetwork::HangUp(Link& link) {
  // Only the first call has an effect, so closing a link from both ends sends one Closed each way.
  if (std::exchange(link.IsOpen, false)) {
    Carry(link.ToServer, {.Kind = EKind::Closed}, EDelivery::Reliable);
    Carry(link.ToClient, {.Kind = EKind::Closed}, EDelivery::Reliable);
  }
}

// Unlike HangUp, discards everything under way and lets both ends see Closed at once.
void MemoryNetwork::Sever(Link& link) {
  link.IsOpen = false;
  link.ToServer.ByArrival = {{Now(), {.Kind = EKind::Closed}}};
  link.ToClient = link.ToServer;
}

bool MemoryNetwork::Happens(float share) {
  // Scales the share to the generator's range: 0.25 is true for draws below 2^30 out of 2^32. A
  // share of 0 draws no number, and 1 is always true.
  return share > 0 && static_cast<double>(_random()) < share * (1.0 + std::mt19937::max());
}

Millis MemoryNetwork::TravelTime() {
  // With a delay of 50 and a jitter of 10, gives 50 to 60 ms, both included. The added 1 also
  // avoids dividing by zero when there is no jitter.
  return _faults.Delay + Millis(_random() % (_faults.Jitter.count() + 1));
}

void MemoryLine::Cut() {
  // Severs only the links dialled through this line that are still open, and starts a new list for
  // later ones.
  for (const std::weak_ptr<MemoryNetwork::Link>& weak : std::exchange(_links, {})) {
    if (const auto link = weak.lock(); link && link->IsOpen) {
      _network.Sever(*link);
    }
  }
}

std::unique_ptr<IConnection> MemoryLine::Connect(const Address& address, Millis lossTimeout) {
  std::erase_if(_links, [](const auto& link) { return link.expired(); });
  auto link = _network.Dial(address, lossTimeout);
  // Must come before the move below, which leaves `link` empty.
  _links.push_back(link);
  return std::make_unique<MemoryNetwork::Connection>(_network, std::move(link));
}

}  // namespace relay
