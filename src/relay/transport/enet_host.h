#pragma once

#include <enet/enet.h>

#include <functional>
#include <memory>
#include <optional>

#include "relay/transport/transport.h"

// What the two ends of the UDP transport share. Private to this folder.
namespace relay {

// Reliable and unreliable messages share one channel, so that a state sample never overtakes the
// creation of its object, nor turns up after a later remote call.
inline constexpr size_t kChannelCount = 1;
inline constexpr enet_uint8 kChannel = 0;

// How long a closed connection may take to deliver what was sent on it.
inline constexpr Millis kLinger{1000};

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
