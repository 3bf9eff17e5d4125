#pragma once

#include <deque>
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
  void Flush() override;
  void Close(PeerId peer) override;
  std::string HostOf(PeerId peer) const override;
  size_t BacklogOf(PeerId peer) const override;

 private:
  // What ENet's peer of the same index is used for now. An id's low bits are that index.
  struct Slot {
    PeerId Id = 0;
    bool IsOpen = false;
  };

  struct Lingerer {
    PeerId Id;
    Millis Until;
  };

  void Accept(const ENetEvent& event, std::vector<LinkEvent>& events);
  void DropLingerers();
  // Null unless the peer is open.
  ENetPeer* Find(PeerId peer) const;

  HostPointer _host;
  Address _address;
  Millis _lossTimeout;
  std::vector<Slot> _slots;
  std::deque<Lingerer> _lingerers;
  std::vector<ENetPeer*> _receivers;
  uint64_t _connectionCount = 0;
};

}  // namespace relay
