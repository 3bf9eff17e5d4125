#pragma once

#include <enet/enet.h>

#include <cstddef>

#include "relay/protocol/bytes.h"

// What a peer's datagrams have ENet hold for it. Private to this folder.
namespace relay {

struct Carried {
  // Messages that ENet may hold until those before them have come, or until the server takes them.
  size_t Messages = 0;
  // In bytes. ENet sets aside the whole of a message at its first fragment.
  size_t LongestMessage = 0;
};

// What the commands of a datagram, past its header, carry. Reads them as ENet does, and stops
// where ENet would.
Carried CarriedBy(ByteView commands);
// How many messages ENet holds for the peer, counted up to one past `most`: a bounded count.
size_t HeldFor(const ENetPeer& peer, size_t most);

}  // namespace relay
