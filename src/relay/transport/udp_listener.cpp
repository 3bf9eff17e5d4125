#include "relay/transport/udp_listener.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <system_error>
#include <utility>

#include "relay/protocol/limits.h"
#include "relay/transport/held_messages.h"

namespace relay {
namespace {

constexpr int kSlotBits = 16;
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;
// Room for the server to tell a peer that its host has too many connections.
constexpr size_t kSparePeersPerHost = 8;
// A datagram to a peer costs the kernel some microseconds, so a flush to thousands of peers would
// keep the server from reading for as long: it goes out in shares of this many peers.
constexpr size_t kPeersPerShare = 256;

// A player's game opens one connection at a time, and its handshake takes a round trip: this many
// unfinished at once from one address is a party behind one router that starts together, or an
// eighth of what the address may hold, if that is more. Those past it are refused, and try again.
// Without a limit a few addresses could hold every slot with connects that never finish, for as
// long as ENet waits for them.
constexpr size_t kMaxUnfinishedPerHost = 8;
constexpr size_t kUnfinishedShare = 8;
// ENet waits up to half a minute for a handshake to finish; this is several resends over any road
// that the game can be played on.
constexpr Millis kHandshakeTimeout{5000};
// A flood of refused connects is logged when it starts: after this long without a refusal.
constexpr Millis kFloodQuiet{60000};

// ENet holds a peer's message only while one before it on its channel is missing, or until the rest
// of its fragments come, and then until the server takes it. The server takes 1,000 messages a
// second from a peer, and ENet sends a lost datagram again within a few round trips, so a game
// never has this many held. ENet's own limit counts bytes only, where a message of none costs it
// near 200 all the same, and a search through those held on its channel for its place.
constexpr size_t kMaxHeldMessages = 1024;

// Lets go of the listener's hold on a packet that peers may share.
void Release(ENetPacket* packet) {
  if (--packet->referenceCount == 0) {
    enet_packet_destroy(packet);
  }
}

size_t SlotOf(PeerId peer) {
  return peer & ((1 << kSlotBits) - 1);
}

std::string HostText(const ENetAddress& address) {
  char text[sizeof "255.255.255.255"] = "";
  enet_address_get_host_ip(&address, text, sizeof text);
  return text;
}

// ENet's intercept is told only the host: this names the listener taking in datagrams on this
// thread.
thread_local UdpListener* tReceiving = nullptr;

class Receiving {
 public:
  explicit Receiving(UdpListener& listener) { tReceiving = &listener; }
  Receiving(const Receiving&) = delete;
  ~Receiving() { tReceiving = nullptr; }
};

}  // namespace

UdpListener::UdpListener(const ListenOptions& options)
    : _address(options.At),
      _lossTimeout(options.LossTimeout),
      _maxUnfinishedPerHost(
          std::max(kMaxUnfinishedPerHost, options.MaxPeersPerHost / kUnfinishedShare)),
      _log(options.Logger) {
  const std::optional<ENetAddress> resolved = Resolve(options.At);
  if (!resolved) {
    throw ListenError(fmt::format("Cannot listen on {}: unknown host", _address.ToString()));
  }
  _slots.resize(std::min<size_t>(options.MaxPeers, ENET_PROTOCOL_MAXIMUM_PEER_ID));
  _outgoing.resize(_slots.size());
  _host = CreateHost(&*resolved, _slots.size(), 4 * kMaxRequestBytes);
  if (!_host) {
    const std::string cause = std::generic_category().message(errno);
    throw ListenError(fmt::format("Cannot listen on UDP {}: {}", _address.ToString(), cause));
  }
  _address.Port = _host->address.port;
  _host->duplicatePeers = options.MaxPeersPerHost + kSparePeersPerHost;
  _host->intercept = &UdpListener::Screen;
  enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
  enet_socket_set_option(_host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
}

UdpListener::~UdpListener() {
  while (Flush()) {
  }
  for (ENetPeer& peer : std::span(_host->peers, _host->peerCount)) {
    enet_peer_disconnect_now(&peer, 0);
  }
}

std::vector<LinkEvent> UdpListener::Receive() {
  DropLingerers();
  std::vector<LinkEvent> events;
  {
    const Receiving receiving(*this);
    DrainHost(*_host, [&](const ENetEvent& event) { Accept(event, events); });
  }
  DropOverfull(events);
  WatchHandshakes();
  WatchStalls();
  return events;
}

int UdpListener::Screen(ENetHost* host, ENetEvent*) {
  UdpListener* listener = tReceiving;
  return listener && listener->_host.get() == host && !listener->Admits() ? 1 : 0;
}

bool UdpListener::Admits() {
  enet_uint16 peerId = 0;
  if (_host->receivedDataLength < sizeof peerId) {
    return true;
  }
  std::memcpy(&peerId, _host->receivedData, sizeof peerId);
  const enet_uint16 header = ENET_NET_TO_HOST_16(peerId);
  // Only a connect is addressed to no peer.
  if ((header & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID) {
    return AdmitsToPeer(header);
  }
  const enet_uint32 from = _host->receivedAddress.host;
  const auto unfinished =
      std::ranges::count_if(std::span(_host->peers, _host->peerCount), [&](const ENetPeer& peer) {
        return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && peer.address.host == from;
      });
  if (static_cast<size_t>(unfinished) < _maxUnfinishedPerHost) {
    return true;
  }
  const Millis now = SteadyNow();
  if (!_lastRefusal || now - *_lastRefusal >= kFloodQuiet) {
    _floodNews = HostText(_host->receivedAddress);
  }
  _lastRefusal = now;
  return false;
}

bool UdpListener::AdmitsToPeer(enet_uint16 header) {
  ENetPeer* peer = Addressee(header);
  if (!peer) {
    return true;
  }
  // ENet would drop it too, as no decompressor is set.
  if ((header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) {
    return false;
  }
  const bool hasTime = (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
  const size_t headerSize =
      (hasTime ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime)) +
      (_host->checksum ? sizeof(enet_uint32) : 0);
  const ByteView datagram(_host->receivedData, _host->receivedDataLength);
  if (datagram.size() < headerSize) {
    return true;
  }
  const Carried carried = CarriedBy(datagram.subspan(headerSize));
  if (carried.LongestMessage > kMaxRequestBytes) {
    NoteOverfull(*peer, "it began a message longer than any request");
    return false;
  }
  // What is left for those held already.
  const size_t room = kMaxHeldMessages - std::min(carried.Messages, kMaxHeldMessages);
  if (carried.Messages > 0 &&
      (carried.Messages > kMaxHeldMessages || HeldFor(*peer, room) > room)) {
    NoteOverfull(*peer, "too many messages held up behind missing ones");
    return false;
  }
  return true;
}

ENetPeer* UdpListener::Addressee(enet_uint16 header) const {
  const size_t index = header & ENET_PROTOCOL_MAXIMUM_PEER_ID;
  if (index >= _host->peerCount) {
    return nullptr;
  }
  ENetPeer& peer = _host->peers[index];
  const ENetAddress& from = _host->receivedAddress;
  const int session =
      (header & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT;
  const bool isItsOwn = from.host == peer.address.host && from.port == peer.address.port &&
                        session == peer.incomingSessionID;
  return isItsOwn && peer.state == ENET_PEER_STATE_CONNECTED ? &peer : nullptr;
}

void UdpListener::NoteOverfull(const ENetPeer& peer, const char* reason) {
  const Overfull overfull{
      .Slot = peer.incomingPeerID, .ConnectId = peer.connectID, .Reason = reason};
  if (_overfull.empty() || _overfull.back().ConnectId != overfull.ConnectId) {
    _overfull.push_back(overfull);
  }
}

void UdpListener::DropOverfull(std::vector<LinkEvent>& events) {
  for (const Overfull& overfull : _overfull) {
    ENetPeer& peer = _host->peers[overfull.Slot];
    Slot& slot = _slots[overfull.Slot];
    if (peer.connectID != overfull.ConnectId || peer.state != ENET_PEER_STATE_CONNECTED ||
        !slot.IsOpen) {
      continue;
    }
    if (_log) {
      _log(ELogLevel::Warning,
           fmt::format("Dropped {}: {}", HostText(peer.address), overfull.Reason));
    }
    events.push_back({.Kind = LinkEvent::EKind::Closed, .ArrivedAt = SteadyNow(), .Peer = slot.Id});
    slot = {};
    Discard(overfull.Slot);
    // At once: what it holds is freed with it.
    enet_peer_disconnect_now(&peer, 0);
  }
  _overfull.clear();
}

void UdpListener::WatchHandshakes() {
  const auto timeout = static_cast<enet_uint32>(kHandshakeTimeout.count());
  for (ENetPeer& peer : std::span(_host->peers, _host->peerCount)) {
    if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
      enet_peer_timeout(&peer, 0, timeout, timeout);
    }
  }
  if (_floodNews && _log) {
    _log(ELogLevel::Warning,
         fmt::format("Refusing connects from {}, which has {} unfinished connects already; further "
                     "refusals go unlogged until a minute passes without one",
                     *_floodNews, _maxUnfinishedPerHost));
  }
  _floodNews.reset();
}

void UdpListener::WatchStalls() {
  const Millis now = SteadyNow();
  for (size_t index = 0; index < _slots.size(); ++index) {
    if (_slots[index].IsOpen) {
      _slots[index].Stall.Look(_host->peers[index], now);
    }
  }
}

void UdpListener::Accept(const ENetEvent& event, std::vector<LinkEvent>& events) {
  const size_t index = event.peer->incomingPeerID;
  Slot& slot = _slots[index];
  LinkEvent taken = TakeEvent(event);
  if (taken.Kind == LinkEvent::EKind::Opened) {
    slot = {.Id = ++_connectionCount << kSlotBits | index, .IsOpen = true};
    ConfigurePeer(event.peer, _lossTimeout);
  }
  const bool wasOpen = slot.IsOpen;
  taken.Peer = slot.Id;
  if (taken.Kind == LinkEvent::EKind::Closed) {
    slot = {};
    Discard(index);
  }
  if (wasOpen) {
    events.push_back(std::move(taken));
  }
}

void UdpListener::Send(std::span<const PeerId> peers, ByteView message, EDelivery delivery) {
  ENetPacket* packet = nullptr;
  for (const PeerId id : peers) {
    if (Find(id)) {
      packet = packet ? packet : CreatePacket(message, delivery);
      Hold(SlotOf(id), packet);
    }
  }
}

bool UdpListener::Flush() {
  if (_roundLeft == 0) {
    _roundLeft = _queue.size();
  }
  const size_t share = std::min(_roundLeft, kPeersPerShare);
  for (size_t served = 0; served < share; ++served) {
    HandOver(_queue.front());
    _queue.pop_front();
  }
  _roundLeft -= share;
  enet_host_flush(_host.get());
  return _roundLeft > 0;
}

void UdpListener::Hold(size_t slot, ENetPacket* packet) {
  Outgoing& outgoing = _outgoing[slot];
  ++packet->referenceCount;
  outgoing.Packets.push_back(packet);
  if (!std::exchange(outgoing.IsQueued, true)) {
    _queue.push_back(slot);
  }
}

// A slot may stay queued with nothing waiting, after its peer closed: that is harmless.
void UdpListener::HandOver(size_t slot) {
  Outgoing& outgoing = _outgoing[slot];
  for (ENetPacket* packet : outgoing.Packets) {
    SendToPeer(_host->peers[slot], packet);
    Release(packet);
  }
  outgoing.Packets.clear();
  outgoing.IsQueued = false;
}

void UdpListener::Discard(size_t slot) {
  std::ranges::for_each(_outgoing[slot].Packets, &Release);
  _outgoing[slot].Packets.clear();
}

void UdpListener::Close(PeerId id) {
  if (ENetPeer* peer = Find(id)) {
    HandOver(SlotOf(id));
    _slots[SlotOf(id)].IsOpen = false;
    _lingerers.push_back({id, SteadyNow() + kLinger});
    enet_peer_disconnect_later(peer, 0);
  }
}

void UdpListener::DropLingerers() {
  for (; !_lingerers.empty() && _lingerers.front().Until <= SteadyNow(); _lingerers.pop_front()) {
    const PeerId id = _lingerers.front().Id;
    if (_slots[SlotOf(id)].Id == id) {
      _slots[SlotOf(id)] = {};
      enet_peer_disconnect_now(&_host->peers[SlotOf(id)], 0);
    }
  }
}

std::string UdpListener::HostOf(PeerId id) const {
  const ENetPeer* peer = Find(id);
  return peer ? HostText(peer->address) : "";
}

size_t UdpListener::BacklogOf(PeerId id) const {
  ENetPeer* peer = Find(id);
  if (!peer) {
    return 0;
  }
  size_t bytes = peer->reliableDataInTransit;
  for (const ENetPacket* packet : _outgoing[SlotOf(id)].Packets) {
    bytes += packet->dataLength;
  }
  ENetList* waiting = &peer->outgoingCommands;
  for (auto* node = enet_list_begin(waiting); node != enet_list_end(waiting); node = node->next) {
    const auto* command = reinterpret_cast<const ENetOutgoingCommand*>(node);
    bytes += sizeof *command + command->fragmentLength;
  }
  return bytes;
}

bool UdpListener::HasStalled(PeerId id) const {
  return Find(id) && _slots[SlotOf(id)].Stall.HasStalled(SteadyNow());
}

ENetPeer* UdpListener::Find(PeerId id) const {
  const size_t index = SlotOf(id);
  const bool isOpen = index < _slots.size() && _slots[index].Id == id && _slots[index].IsOpen;
  return isOpen ? &_host->peers[index] : nullptr;
}

}  // namespace relay
