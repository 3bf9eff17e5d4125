#include <enet/enet.h>
#include <fmt/format.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "relay/protocol/codec.h"
#include "relay/protocol/limits.h"
#include "relay/relay_test.h"
#include "relay/server/server_thread.h"
#include "testing/long_form.h"
#include "testing/resident_memory.h"

// Peers that write ENet's commands by hand, so that the server's ENet holds them up behind a
// message that is missing, against a server that runs on a thread of its own.
namespace relay {
namespace {

using ringfall::Endurance;
using ringfall::ResidentBytes;

// As many zero-length unreliable commands as fit in the longest datagram that ENet reads.
constexpr int kCommandsPerDatagram = 510;
// A game speaks on two channels: reliable messages go on the first.
constexpr size_t kChannels = 2;
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kUnreliableChannel = 1;
constexpr Millis kPatience{5000};

template <class Part>
void Append(Bytes& datagram, const Part& part) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&part);
  datagram.insert(datagram.end(), bytes, bytes + sizeof part);
}

struct HostDeleter {
  void operator()(ENetHost* host) const { enet_host_destroy(host); }
};

// A game's ENet peer that has said hello, and that also sends datagrams made by hand from its
// socket, as its ENet would.
class HandPeer {
 public:
  explicit HandPeer(uint16_t port) {
    ENetAddress from{.port = 0};
    ENetAddress to{.port = port};
    enet_address_set_host_ip(&from, "127.0.0.1");
    enet_address_set_host_ip(&to, "127.0.0.1");
    _host.reset(enet_host_create(&from, 1, kChannels, 0, 0));
    _peer = enet_host_connect(_host.get(), &to, kChannels, 0);
    AwaitEvent();
    const Bytes hello = Encode(request::Hello{kProtocolVersion, "game", "1", ""});
    enet_peer_send(_peer, kReliableChannel,
                   enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
    AwaitEvent();
    _header = static_cast<enet_uint16>(
        _peer->outgoingPeerID | _peer->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT);
    _messages = 0;
  }

  // The peer's id with its session, for a datagram's header.
  enet_uint16 Header() const { return _header; }
  int Messages() const { return _messages; }
  bool IsConnected() const { return _isConnected; }

  void Send(const Bytes& datagram) const {
    ENetBuffer buffer{.data = const_cast<uint8_t*>(datagram.data()), .dataLength = datagram.size()};
    enet_socket_send(_host->socket, &_peer->address, &buffer, 1);
  }

  // Takes in and acknowledges what the server sent, as a game does between its sends.
  void Service() {
    ENetEvent event;
    while (enet_host_service(_host.get(), &event, 0) > 0) {
      Take(event);
    }
  }

 private:
  void AwaitEvent() {
    ENetEvent event;
    for (const auto start = Clock::now(); Since(start) < kPatience;) {
      if (enet_host_service(_host.get(), &event, 10) > 0) {
        Take(event);
        return;
      }
    }
    throw std::runtime_error("The server did not answer");
  }

  void Take(const ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      ++_messages;
      enet_packet_destroy(event.packet);
    }
    _isConnected = _isConnected && event.type != ENET_EVENT_TYPE_DISCONNECT;
  }

  std::unique_ptr<ENetHost, HostDeleter> _host;
  ENetPeer* _peer = nullptr;
  enet_uint16 _header = 0;
  int _messages = 0;
  bool _isConnected = true;
};

enum class EOrder {
  // Each after those before it, where ENet finds its place at once.
  Ascending,
  // Each before all the others, where ENet searches through them all for its place.
  Descending,
};

// The datagram's zero-length unreliable commands, from the `first` of the flood on, all behind
// their channel's next reliable message, which never comes. Ascending, they name later reliable
// messages as their numbers run out; descending, they keep to the next one, and their numbers run
// round. Written over `datagram`, which keeps its memory.
void WriteHeldUp(Bytes& datagram, enet_uint16 header, int first, EOrder order) {
  constexpr int kNumbers = 0x10000;
  datagram.clear();
  Append(datagram, ENET_HOST_TO_NET_16(header));
  for (int i = first; i < first + kCommandsPerDatagram; ++i) {
    const bool isAscending = order == EOrder::Ascending;
    const int reliable = isAscending ? 1 + i / kNumbers : 1;
    const int unreliable = isAscending ? i % kNumbers : kNumbers - 1 - i % kNumbers;
    ENetProtocolSendUnreliable command{};
    command.header = {
        .command = ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE,
        .channelID = kUnreliableChannel,
        .reliableSequenceNumber = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(reliable))};
    command.unreliableSequenceNumber = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(unreliable));
    Append(datagram, command);
  }
}

// Reliable messages numbered from `first`, as a game's ENet sends them: with the time of sending,
// and asking for acknowledgements.
Bytes ReliableDatagram(enet_uint16 header, enet_uint16 first, const std::vector<Bytes>& messages) {
  Bytes datagram;
  Append(datagram, ENET_HOST_TO_NET_16(header | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
  Append(datagram, ENET_HOST_TO_NET_16(static_cast<enet_uint16>(enet_time_get())));
  for (const Bytes& message : messages) {
    ENetProtocolSendReliable command{};
    command.header = {.command = ENET_PROTOCOL_COMMAND_SEND_RELIABLE |
                                 int{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE},
                      .channelID = kReliableChannel,
                      .reliableSequenceNumber = ENET_HOST_TO_NET_16(first++)};
    command.dataLength = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(message.size()));
    Append(datagram, command);
    datagram.insert(datagram.end(), message.begin(), message.end());
  }
  return datagram;
}

// The first fragment of a reliable message of `length` bytes, the next after the hello.
Bytes FirstFragmentDatagram(enet_uint16 header, size_t length) {
  constexpr size_t kFragmentBytes = 1000;
  constexpr enet_uint16 kNext = 2;
  Bytes datagram;
  Append(datagram, ENET_HOST_TO_NET_16(header));
  ENetProtocolSendFragment command{};
  command.header = {.command = ENET_PROTOCOL_COMMAND_SEND_FRAGMENT,
                    .channelID = kReliableChannel,
                    .reliableSequenceNumber = ENET_HOST_TO_NET_16(kNext)};
  command.startSequenceNumber = ENET_HOST_TO_NET_16(kNext);
  command.dataLength = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(kFragmentBytes));
  const size_t count = (length + kFragmentBytes - 1) / kFragmentBytes;
  command.fragmentCount = ENET_HOST_TO_NET_32(static_cast<enet_uint32>(count));
  command.totalLength = ENET_HOST_TO_NET_32(static_cast<enet_uint32>(length));
  Append(datagram, command);
  datagram.resize(datagram.size() + kFragmentBytes);
  return datagram;
}

// Sends `perSecond` datagrams of held-up commands for `time`, or until `stop`; returns how many.
int Flood(HandPeer& peer, int perSecond, Millis time, EOrder order,
          const std::function<bool()>& stop) {
  const auto start = Clock::now();
  const auto period = std::chrono::microseconds(1000000 / perSecond);
  Bytes datagram;
  int sent = 0;
  for (; Since(start) < time && !stop(); ++sent) {
    std::this_thread::sleep_until(start + sent * period);
    WriteHeldUp(datagram, peer.Header(), sent * kCommandsPerDatagram, order);
    peer.Send(datagram);
    peer.Service();
  }
  return sent;
}

class HeldUpTest : public RelayTest {
 protected:
  HeldUpTest()
      : _server(Settings({"127.0.0.1", 0}), [this](ELogLevel, const std::string& line) {
          const std::lock_guard lock(_mutex);
          _drops += line.starts_with("Dropped") ? 1 : 0;
          _said += line + "\n";
        }) {
    UseUdp();
    _address = _server.LocalAddress();
  }

  size_t Drops() {
    const std::lock_guard lock(_mutex);
    return _drops;
  }

  std::string Said() {
    const std::lock_guard lock(_mutex);
    return _said;
  }

  std::mutex _mutex;
  size_t _drops = 0;
  std::string _said;
  ServerThread _server;
};

// The flood stops as soon as the process, server and all, has grown by the bound: a server that
// holds on to what it is sent fails the test, and takes no more of the machine.
TEST_F(HeldUpTest, MessagesHeldBehindOneNeverSentTakeLittleMemory) {
  constexpr size_t kBound = size_t{64} << 20;
  HandPeer peer(_address.Port);
  const size_t before = ResidentBytes();
  size_t grown = 0;
  const auto start = Clock::now();
  const int sent = Flood(peer, 2000, Millis(6000), EOrder::Ascending, [&] {
    const size_t now = ResidentBytes();
    grown = std::max(grown, now - std::min(before, now));
    return grown >= kBound;
  });
  fmt::print("After {} datagrams in {} ms, the process had grown by {:.1f} MiB at most\n", sent,
             Since(start).count(), static_cast<double>(grown) / (1 << 20));
  EXPECT_LT(grown, kBound);
  EXPECT_EQ(Drops(), 1u) << Said();
  EXPECT_FALSE(peer.IsConnected());
}

TEST_F(HeldUpTest, APlayerIsWelcomedWhileMessagesHeldInDescendingOrderPileUp) {
  constexpr Millis kGiveUp{3000};
  const Millis time = Endurance<Millis>{Millis(8000), Millis(20000)}.Chosen();
  HandPeer peer(_address.Port);
  std::atomic<bool> isFlooding = true;
  const std::jthread flood([&] {
    Flood(peer, 100, time, EOrder::Descending, [] { return false; });
    isFlooding = false;
  });

  Millis longest{0};
  int players = 0;
  int welcomed = 0;
  for (; isFlooding; ++players) {
    TestClient& player = NewClient("Player");
    const auto start = Clock::now();
    player.ConnectToNameServer();
    RunUntil([&] {
      return player.State() != EClientState::ConnectingToNameServer || Since(start) > kGiveUp;
    });
    longest = std::max(longest, Since(start));
    welcomed += player.State() == EClientState::ConnectedToNameServer ? 1 : 0;
    RunFor(Millis(500));
  }
  fmt::print("Through {} s of the flood, {} of {} players were welcomed, the slowest in {} ms\n",
             time.count() / 1000, welcomed, players, longest.count());
  EXPECT_EQ(welcomed, players);
  EXPECT_LT(longest, Millis(1000));
  EXPECT_EQ(Drops(), 1u) << Said();
}

// A lost datagram holds up every reliable message after it until it comes again: more than a
// game sends in a second waits for it, and all of them arrive.
TEST_F(HeldUpTest, MessagesHeldBehindALostOneAllArrive) {
  constexpr int kHeld = 1000;
  constexpr int kPerDatagram = 100;
  HandPeer peer(_address.Port);
  // The hello was the first reliable message, and the second is lost.
  constexpr enet_uint16 kLost = 2;
  std::vector<Bytes> messages;
  for (uint32_t i = 0; i <= kHeld; ++i) {
    messages.push_back(Encode(request::AskTime{i}));
  }
  for (int i = 1; i <= kHeld; i += kPerDatagram) {
    const std::vector<Bytes> some(messages.begin() + i, messages.begin() + i + kPerDatagram);
    peer.Send(ReliableDatagram(peer.Header(), kLost + i, some));
  }
  peer.Send(ReliableDatagram(peer.Header(), kLost, {messages.front()}));
  for (const auto start = Clock::now(); peer.Messages() <= kHeld && Since(start) < kPatience;) {
    peer.Service();
    std::this_thread::sleep_for(Millis(1));
  }
  EXPECT_EQ(peer.Messages(), kHeld + 1);
  EXPECT_TRUE(peer.IsConnected());
  EXPECT_EQ(Drops(), 0u) << Said();
}

// ENet sets aside the whole of a message at its first fragment, before it weighs it against what
// the peer has waiting.
TEST_F(HeldUpTest, OnlyAFragmentOfAMessageLongerThanAnyRequestDropsItsPeer) {
  for (const size_t length : {kMaxRequestBytes, kMaxRequestBytes + 1}) {
    const size_t drops = Drops();
    HandPeer peer(_address.Port);
    peer.Send(FirstFragmentDatagram(peer.Header(), length));
    for (const auto start = Clock::now(); Since(start) < Millis(200);) {
      peer.Service();
      std::this_thread::sleep_for(Millis(1));
    }
    const bool isTooLong = length > kMaxRequestBytes;
    EXPECT_EQ(Drops() - drops, isTooLong ? 1u : 0u) << length;
    EXPECT_EQ(peer.IsConnected(), !isTooLong) << length;
  }
  EXPECT_THAT(Said(), testing::HasSubstr("longer than any request"));
}

}  // namespace
}  // namespace relay
