#pragma once

#include <enet/enet.h>

#include <functional>
#include <memory>
#include <optional>

#include "relay/transport/transport.h"

// What the two ends of the UDP transport share. Private to this folder.
namespace relay {

// Reliable messages go on one channel and unreliable ones on another, so that a lost reliable one,
// which holds up those behind it until it is sent again, holds up no state sample. A sample may
// then come before its object or after a later remote call, as it may when datagrams are reordered.
inline constexpr size_t kChannelCount = 2;

// How long a closed connection may take to deliver what was sent on it.
inline constexpr Millis kLinger{1000};

// How long ENet may take nothing from a peer before the connection ends: several resends over any
// road that the game can be played on, after which what fills the peer's room will never be taken.
inline constexpr Millis kStallTimeout{5000};

// Watches whether ENet's room for what a peer sent is full, which makes it take nothing more from
// the peer. Pieces of a message that can never be completed can keep it so.
class StallWatch {
 public:
  // Call it once everything that has arrived has been taken.
  void Look(const ENetPeer& peer, Millis now);
  // True once the room has stayed full for kStallTimeout.
  bool HasStalled(Millis now) const { return _fullSince && now - *_fullSince >= kStallTimeout; }

 private:
  std::optional<Millis> _fullSince;
};

struct HostDeleter {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using HostPointer = std::unique_ptr<ENetHost, HostDeleter>;

// Null when the socket cannot be opened; errno says why. `address` is null for a client.
HostPointer CreateHost(const ENetAddress* address, size_t peers, size_t maxIncomingBytes);
// May block while a name is looked up.
std::optional<ENetAddress> Resolve(const Address& address);
// For a connecting peer, call it again once it is connected.
void ConfigurePeer(ENetPeer* peer, Millis lossTimeout);

// One packet that any number of peers can share; ENet frees it once nobody holds it.
ENetPacket* CreatePacket(ByteView message, EDelivery delivery);
// On the channel for its delivery; one that speaks a single channel gets everything on it. An
// unreliable message that does not fit one datagram goes reliably.
void SendToPeer(ENetPeer& peer, ENetPacket* packet);
void SendToPeers(std::span<ENetPeer* const> peers, ByteView message, EDelivery delivery);
// Keeps the waits before resending reliable packets from growing past a few round trips. Call it
// before servicing the host.
void HoldResendWaits(ENetHost& host);
// Takes in the datagrams that are waiting, without waiting for more; holds the resend waits first.
void DrainHost(ENetHost& host, const std::function<void(const ENetEvent&)>& accept);
// Frees the event's packet.
LinkEvent TakeEvent(const ENetEvent& event);

Millis SteadyNow();

}  // namespace relay
