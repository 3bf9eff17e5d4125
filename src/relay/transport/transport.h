#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "relay/log.h"
#include "relay/protocol/bytes.h"
#include "relay/transport/address.h"

// What the client and the server ask of a network: connections that carry whole messages.
namespace relay {

// A span of time, or a moment on a network's own clock.
using Millis = std::chrono::milliseconds;

// Names one connection of a listener; never used for a second one.
using PeerId = uint64_t;

enum class EDelivery {
  // Arrives once and in order.
  Reliable,
  // May be lost, doubled or overtaken.
  Unreliable,
};

struct LinkEvent {
  enum class EKind { Opened, Message, Closed };

  EKind Kind = EKind::Message;
  Bytes Payload;
  Millis ArrivedAt{};
  // Set by listeners only.
  PeerId Peer = 0;
};

// A client's end. It stays alive without being polled. Destroying it hangs up, after what was
// sent has been delivered.
class IConnection {
 public:
  virtual ~IConnection() = default;

  // Only after Opened.
  virtual void Send(ByteView message, EDelivery delivery) = 0;
  // Closed is the last event, and the only one when nobody answered.
  virtual std::optional<LinkEvent> Poll() = 0;
  // At least 1 ms.
  virtual Millis RoundTrip() const = 0;
  // Closes at that moment, whether or not anybody polls.
  virtual void SetDeadline(std::optional<Millis> moment) = 0;
};

// A server's end. Unknown and closed peers are ignored by every operation.
class IListener {
 public:
  virtual ~IListener() = default;

  virtual Address LocalAddress() const = 0;
  virtual std::vector<LinkEvent> Receive() = 0;
  virtual void Send(std::span<const PeerId> peers, ByteView message, EDelivery delivery) = 0;
  // Puts what was sent on the wire. Under load that takes a while, so it may send only a share of
  // the peers and return true: then the caller should take in what arrived before it asks again,
  // until false ends the round. Every peer waiting at a round's start is served in that round.
  virtual bool Flush() = 0;
  // Hangs up after a short while for what was sent; no Closed event follows.
  virtual void Close(PeerId peer) = 0;
  virtual std::string HostOf(PeerId peer) const = 0;
  // Bytes sent to the peer that it has not taken yet.
  virtual size_t BacklogOf(PeerId peer) const = 0;
  // True once nothing that the peer sends has been taken in for a while: what it sent before fills
  // the room kept for it, as a message that can never be completed does.
  virtual bool HasStalled(PeerId peer) const = 0;
};

struct ListenOptions {
  // Port 0 takes any free one.
  Address At;
  size_t MaxPeers = 0;
  size_t MaxPeersPerHost = 0;
  // How long a peer may stay silent.
  Millis LossTimeout{};
  // Where the listener tells of floods that it turns away; called on the thread that receives.
  Log Logger;
};

class ListenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Must outlive its connections and listeners.
class INetwork {
 public:
  virtual ~INetwork() = default;

  virtual Millis Now() const = 0;
  // Never blocks. The connection closes when the server stays silent for `lossTimeout`.
  virtual std::unique_ptr<IConnection> Connect(const Address& address, Millis lossTimeout) = 0;
  // Throws ListenError when the address is taken or not this machine's.
  virtual std::unique_ptr<IListener> Listen(const ListenOptions& options) = 0;
};

}  // namespace relay
