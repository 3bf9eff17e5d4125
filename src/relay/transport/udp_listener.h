#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "relay/transport/enet_host.h"

namespace relay {

// A server's UDP socket. Private to this folder: get one from UdpNetwork::Listen.
class UdpListener final : public IListener {
 public:
  explicit UdpListener(const ListenOptions& options);
  ~UdpListener() override;

  Address LocalAddress() const override { return _address; }
  std::vector<LinkEvent> Receive() override;
  void Send(std::span<const PeerId> peers, ByteView message, EDelivery delivery) override;
  bool Flush() override;
  void Close(PeerId peer) override;
  std::string HostOf(PeerId peer) const override;
  size_t BacklogOf(PeerId peer) const override;
  bool HasStalled(PeerId peer) const override;

 private:
  // What ENet's peer of the same index is used for now. An id's low bits are that index.
  struct Slot {
    PeerId Id = 0;
    bool IsOpen = false;
    StallWatch Stall;
  };

  // A peer found holding too much while datagrams were taken in, to be dropped after.
  struct Overfull {
    size_t Slot;
    // ENet's own, which tells this connection from a later one in the same slot.
    enet_uint32 ConnectId;
    const char* Reason;
  };

  struct Lingerer {
    PeerId Id;
    Millis Until;
  };

  // What waits for its peer's share of a flush, by slot. Packets are shared between peers.
  struct Outgoing {
    std::vector<ENetPacket*> Packets;
    bool IsQueued = false;
  };

  // ENet's intercept, which sees each datagram before ENet reads it: 1 drops it.
  static int ENET_CALLBACK Screen(ENetHost* host, ENetEvent* event);
  // False for a connect from an address that has too many connects unfinished already, and for a
  // datagram to a peer that AdmitsToPeer refuses.
  bool Admits();
  // False for a datagram that would have ENet hold more for its peer than a game ever has it hold;
  // that peer is then dropped. `header` is the datagram's first field, in host order.
  bool AdmitsToPeer(enet_uint16 header);
  // Null unless ENet would take the commands of the datagram so addressed for a connected peer.
  ENetPeer* Addressee(enet_uint16 header) const;
  void NoteOverfull(const ENetPeer& peer, const char* reason);
  // Hangs up on the peers that held too much, and tells the server and the log of each.
  void DropOverfull(std::vector<LinkEvent>& events);
  // Bounds how long a connect may take to finish, and tells of a flood of them.
  void WatchHandshakes();
  void Accept(const ENetEvent& event, std::vector<LinkEvent>& events);
  // Notes whose room stays full, once everything that has arrived has been taken.
  void WatchStalls();
  void DropLingerers();
  void Hold(size_t slot, ENetPacket* packet);
  // Gives the slot's waiting packets to ENet, which sends them at its next flush.
  void HandOver(size_t slot);
  void Discard(size_t slot);
  // Null unless the peer is open.
  ENetPeer* Find(PeerId peer) const;

  HostPointer _host;
  Address _address;
  Millis _lossTimeout;
  size_t _maxUnfinishedPerHost;
  Log _log;
  // The latest connect refused, and the address of the first one of a flood, while untold.
  std::optional<Millis> _lastRefusal;
  std::optional<std::string> _floodNews;
  std::vector<Slot> _slots;
  std::deque<Lingerer> _lingerers;
  std::vector<Overfull> _overfull;
  std::vector<Outgoing> _outgoing;
  // Slots with something waiting, in the order of their first message; and how many of the front
  // ones the current round of flushes has still to serve.
  std::deque<size_t> _queue;
  size_t _roundLeft = 0;
  uint64_t _connectionCount = 0;
};

}  // namespace relay
