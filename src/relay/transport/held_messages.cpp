/*
 * Measures what a peer makes ENet hold. CarriedBy walks the commands of one datagram, using
 * PieceOf to find how much message data follows each, while HeldFor counts what already waits in
 * the peer's queues.
 */
#include "relay/transport/held_messages.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace relay {
namespace {

// The message that a command carries a piece of, if any, and the lengths in bytes of that message
// and of the piece.
struct Piece {
  bool IsMessage = false;
  size_t Message = 0;
  size_t Payload = 0;
};

Piece PieceOf(const ENetProtocol& command) {
  const auto whole = [](enet_uint16 length) {
    return Piece{.IsMessage = true, .Message = length, .Payload = length};
  };
  switch (command.header.command & ENET_PROTOCOL_COMMAND_MASK) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
      return whole(ENET_NET_TO_HOST_16(command.sendReliable.dataLength));
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
      return whole(ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength));
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
      return whole(ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength));
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
      // A fragment has two lengths: for 1000 bytes of a 50000-byte message, the walk moves on by
      // 1000 while the message counts as 50000. Both kinds of fragment share this layout.
      return {.IsMessage = true,
              .Message = ENET_NET_TO_HOST_32(command.sendFragment.totalLength),
              .Payload = ENET_NET_TO_HOST_16(command.sendFragment.dataLength)};
    default:
      return {};
  }
}

// Counts the list's entries, up to `most`.
size_t CountUpTo(const ENetList& list, size_t most) {
  // Stopping at `most` bounds the cost, however long the list is.
  size_t count = 0;
  for (const ENetListNode* node = list.sentinel.next; node != &list.sentinel && count < most;
       node = node->next) {
    ++count;
  }
  return count;
}

}  // namespace

Carried CarriedBy(ByteView commands) {
  Carried carried;
  while (commands.size() >= sizeof(ENetProtocolCommandHeader)) {
    const int number = commands.front() & ENET_PROTOCOL_COMMAND_MASK;
    const size_t size =
        number < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(number) : 0;
    // Stops at an unknown command, whose size is 0, and at one that is cut short. Without the
    // check for 0 the walk could stay in place for ever.
    if (size == 0 || size > commands.size()) {
      break;
    }
    ENetProtocol command{};
    // Copied because the bytes may not be aligned for the struct, and because a command can be
    // shorter than the union that holds them all.
    std::memcpy(&command, commands.data(), size);
    commands = commands.subspan(size);
    const Piece piece = PieceOf(command);
    // A piece that claims more bytes than are left is not counted, and ends the walk.
    if (piece.Payload > commands.size()) {
      break;
    }
    commands = commands.subspan(piece.Payload);
    // Each fragment counts as one, so three fragments of one message add 3.
    carried.Messages += piece.IsMessage ? 1 : 0;
    carried.LongestMessage = std::max(carried.LongestMessage, piece.Message);
  }
  return carried;
}

size_t HeldFor(const ENetPeer& peer, size_t most) {
  // Each count stops at what is left of the limit, so `held` never passes it.
  const size_t limit = most + 1;
  // With `most` at 10 the limit is 11: after 4 dispatched and 6 reliable messages, only 1 more is
  // counted. A result of 11 means "more than 10".
  size_t held = CountUpTo(peer.dispatchedCommands, limit);
  for (const ENetChannel& channel : std::span(peer.channels, peer.channelCount)) {
    held += CountUpTo(channel.incomingReliableCommands, limit - held);
    held += CountUpTo(channel.incomingUnreliableCommands, limit - held);
  }
  return held;
}

}  // namespace relay
