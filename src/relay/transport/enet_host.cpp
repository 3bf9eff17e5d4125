#include "relay/transport/enet_host.h"

#include <linux/filter.h>
#include <netinet/udp.h>
#include <sys/socket.h>

#include <algorithm>
#include <iterator>

#include "relay/protocol/limits.h"

namespace relay {
namespace {

// ENet doubles the wait before each resend of a reliable packet, without end: over a lossy road one
// unlucky packet would hold up everything after it for half a minute, and often cost the
// connection. The wait stops growing at this many round trips, as ENet reckons them.
constexpr enet_uint32 kResendBackOffLimit = 2;

// ENet reads a datagram into a buffer of its largest MTU, and takes a longer one for a failure of
// the socket: it stops reading until the next service. So the kernel drops them, before they
// take room in the socket's buffer. The filter measures the UDP header too.
void DropDatagramsTooLongToRead(ENetSocket socket) {
  constexpr uint32_t kLongest = sizeof(udphdr) + ENET_PROTOCOL_MAXIMUM_MTU;
  sock_filter code[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0),
      BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, kLongest, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, UINT32_MAX),
      BPF_STMT(BPF_RET | BPF_K, 0),
  };
  const sock_fprog program{.len = std::size(code), .filter = code};
  setsockopt(socket, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program);
}

// Whether ENet sends a message of that many bytes to the peer whole, in one datagram: it reckons so
// before it cuts a packet into fragments.
bool FitsOneDatagram(const ENetPeer& peer, size_t bytes) {
  size_t room = peer.mtu - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
  if (peer.host->checksum) {
    room -= sizeof(enet_uint32);
  }
  return bytes <= room;
}

}  // namespace

HostPointer CreateHost(const ENetAddress* address, size_t peers, size_t maxIncomingBytes) {
  [[maybe_unused]] static const int initialized = enet_initialize();
  HostPointer host(enet_host_create(address, peers, kChannelCount, 0, 0));
  if (host) {
    // ENet ignores larger packets without a word, and holds outgoing ones to the same limit.
    host->maximumPacketSize = kMaxNoticeBytes;
    host->maximumWaitingData = maxIncomingBytes;
    DropDatagramsTooLongToRead(host->socket);
  }
  return host;
}

std::optional<ENetAddress> Resolve(const Address& address) {
  ENetAddress resolved{.port = address.Port};
  if (enet_address_set_host(&resolved, address.Host.c_str()) != 0) {
    return std::nullopt;
  }
  return resolved;
}

void ConfigurePeer(ENetPeer* peer, Millis lossTimeout) {
  const auto timeout = static_cast<enet_uint32>(lossTimeout.count());
  enet_peer_timeout(peer, 0, timeout, timeout);
  // By default ENet thins out unreliable packets whenever the round trip wavers. Its handshake
  // fails if this changes any earlier.
  if (peer->state == ENET_PEER_STATE_CONNECTED) {
    peer->packetThrottleDeceleration = 0;
  }
}

// Never unreliable fragments: ENet keeps the room of a message that lost one for good, and once
// that room is used up it takes nothing more from the sender.
ENetPacket* CreatePacket(ByteView message, EDelivery delivery) {
  const enet_uint32 flags = delivery == EDelivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
  if (!packet) {
    throw std::bad_alloc();
  }
  return packet;
}

// ENet sends a packet without flags that needs several datagrams as reliable fragments: they go
// with the reliable messages, so that none holds up a sample on the other channel.
void SendToPeer(ENetPeer& peer, ENetPacket* packet) {
  const bool reliable = (packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0 ||
                        !FitsOneDatagram(peer, packet->dataLength);
  const size_t channel = std::min<size_t>(reliable ? 0 : 1, peer.channelCount - 1);
  enet_peer_send(&peer, static_cast<enet_uint8>(channel), packet);
}

void SendToPeers(std::span<ENetPeer* const> peers, ByteView message, EDelivery delivery) {
  ENetPacket* packet = CreatePacket(message, delivery);
  for (ENetPeer* peer : peers) {
    SendToPeer(*peer, packet);
  }
  if (packet->referenceCount == 0) {
    enet_packet_destroy(packet);
  }
}

void HoldResendWaits(ENetHost& host) {
  for (ENetPeer& peer : std::span(host.peers, host.peerCount)) {
    const enet_uint32 longest =
        kResendBackOffLimit * (peer.roundTripTime + 4 * peer.roundTripTimeVariance);
    ENetList& sent = peer.sentReliableCommands;
    for (ENetListNode* node = enet_list_begin(&sent); node != enet_list_end(&sent);
         node = enet_list_next(node)) {
      auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
      command.roundTripTimeout = std::min(command.roundTripTimeout, longest);
    }
  }
}

void DrainHost(ENetHost& host, const std::function<void(const ENetEvent&)>& accept) {
  // ENet stops reading after this many datagrams, and when a connection opens or closes.
  constexpr enet_uint32 kDatagramsPerRound = 256;
  // A flood must not hold up everything else.
  constexpr int kMaxRounds = 64;
  HoldResendWaits(host);
  bool mayHaveMore = true;
  for (int round = 0; mayHaveMore && round < kMaxRounds; ++round) {
    const enet_uint32 before = host.totalReceivedPackets;
    ENetEvent event;
    int found = enet_host_service(&host, &event, 0);
    mayHaveMore = host.totalReceivedPackets - before >= kDatagramsPerRound ||
                  (found > 0 && event.type != ENET_EVENT_TYPE_RECEIVE);
    for (; found > 0; found = enet_host_check_events(&host, &event)) {
      accept(event);
    }
  }
}

LinkEvent TakeEvent(const ENetEvent& event) {
  LinkEvent taken{.ArrivedAt = SteadyNow()};
  if (event.type == ENET_EVENT_TYPE_RECEIVE) {
    taken.Payload.assign(event.packet->data, event.packet->data + event.packet->dataLength);
    enet_packet_destroy(event.packet);
  } else {
    const bool opened = event.type == ENET_EVENT_TYPE_CONNECT;
    taken.Kind = opened ? LinkEvent::EKind::Opened : LinkEvent::EKind::Closed;
  }
  return taken;
}

void StallWatch::Look(const ENetPeer& peer, Millis now) {
  if (peer.totalWaitingData < peer.host->maximumWaitingData) {
    _fullSince.reset();
  } else if (!_fullSince) {
    _fullSince = now;
  }
}

Millis SteadyNow() {
  return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace relay
