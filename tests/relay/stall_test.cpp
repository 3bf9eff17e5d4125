#include <fmt/format.h>

#include "relay/bad_road.h"
#include "relay/protocol/codec.h"
#include "relay/protocol/limits.h"
#include "relay/relay_test.h"
#include "relay/transport/enet_host.h"
#include "testing/long_form.h"

// ENet never completes a message that lost an unreliable fragment, and keeps its room for good:
// once a peer's room is full, ENet takes nothing more from it.
namespace relay {
namespace {

using ringfall::Endurance;

// As much as the game's client keeps for what the server sent.
constexpr size_t kClientRoom = 4 * kMaxNoticeBytes;
constexpr uint8_t kReliableCode = 1;
constexpr uint8_t kLargeCode = 2;
constexpr size_t kLargeEventBytes = 60000;

double Mebibytes(size_t bytes) {
  return static_cast<double>(bytes) / (1024 * 1024);
}

RoadFaults Losing(int percent) {
  return {.LossPercent = percent, .DoublePercent = 0, .Delay = Millis(0), .DelaySpread = Millis(0)};
}

ENetAddress Loopback(uint16_t port) {
  return *Resolve({"127.0.0.1", port});
}

// A room member on an ENet host set up as the game's client's, so that what ENet holds for it can
// be read.
class BareMember {
 public:
  BareMember(const Address& server, std::string room)
      : _host(CreateHost(nullptr, 1, kClientRoom)), _room(std::move(room)) {
    const ENetAddress to = Loopback(server.Port);
    _peer = enet_host_connect(_host.get(), &to, kChannelCount, 0);
    ConfigurePeer(_peer, Millis(30000));
  }

  // Takes in what has arrived.
  void Service() {
    DrainHost(*_host, [&](const ENetEvent& event) { Accept(event); });
    MostWaiting = std::max(MostWaiting, _peer->totalWaitingData);
  }

  bool IsInRoom = false;
  bool IsClosed = false;
  size_t MostWaiting = 0;
  // The content of each reliable event, and when the last one came.
  std::vector<int> Reliable;
  Clock::time_point LastReliableAt;

 private:
  void Accept(const ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      ConfigurePeer(_peer, Millis(30000));
      Send(request::Hello{kProtocolVersion, "game", "1", "eu"});
      Send(request::JoinLobby{"lobby"});
      Send(request::JoinRoom{_room});
    }
    IsClosed = IsClosed || event.type == ENET_EVENT_TYPE_DISCONNECT;
    const LinkEvent taken = TakeEvent(event);
    if (taken.Kind != LinkEvent::EKind::Message) {
      return;
    }
    const Notice notice = DecodeNotice(taken.Payload);
    IsInRoom = IsInRoom || std::holds_alternative<notice::RoomJoined>(notice);
    const auto* raised = std::get_if<notice::Event>(&notice);
    if (raised && raised->Code == kReliableCode) {
      Reliable.push_back(raised->Content.As<int>());
      LastReliableAt = Clock::now();
    }
  }

  void Send(const Request& request) {
    SendToPeers({&_peer, 1}, Encode(request), EDelivery::Reliable);
  }

  HostPointer _host;
  ENetPeer* _peer;
  std::string _room;
};

class StallTest : public RelayTest {
 protected:
  StallTest() {
    UseUdp();
    StartServer(Settings({"127.0.0.1", 0}));
  }

  // Runs the server and the clients for a while, and `service` every 5 ms.
  void RunFor(Millis time, const std::function<void()>& service) {
    for (const auto start = Clock::now(); Since(start) < time;) {
      RelayTest::RunFor(Millis(5));
      service();
    }
  }
};

// Each message size goes whole and unreliably on the unreliable channel, or reliably on the
// reliable one: ENet makes no unreliable fragment of it.
TEST(OneDatagram, AnUnreliableMessageThatDoesNotFitOneGoesReliablyWithTheReliableOnes) {
  const ENetAddress any = Loopback(0);
  const HostPointer server = CreateHost(&any, 1, kClientRoom);
  const HostPointer client = CreateHost(nullptr, 1, kClientRoom);
  const ENetAddress to = Loopback(server->address.port);
  ENetPeer* peer = enet_host_connect(client.get(), &to, kChannelCount, 0);
  ENetEvent event;
  const auto service = [&](ENetHost& host) { return enet_host_service(&host, &event, 1) > 0; };
  while (!(service(*client) && event.type == ENET_EVENT_TYPE_CONNECT)) {
    service(*server);
  }
  // The room in one datagram, after ENet's header and the largest command that it puts before.
  const size_t room = peer->mtu - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
  struct Case {
    size_t Bytes;
    uint8_t Channel;
    bool IsReliable;
  };
  for (const Case& sent : {Case{1, 1, false}, Case{room, 1, false}, Case{room + 1, 0, true},
                           Case{kLargeEventBytes, 0, true}}) {
    SendToPeers({&peer, 1}, Bytes(sent.Bytes, 0x5A), EDelivery::Unreliable);
    enet_host_flush(client.get());
    while (!(service(*server) && event.type == ENET_EVENT_TYPE_RECEIVE)) {
      service(*client);
    }
    const bool isReliable = (event.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0;
    fmt::print("{} bytes sent unreliably came on channel {}, {}\n", sent.Bytes, event.channelID,
               isReliable ? "reliably" : "unreliably");
    EXPECT_EQ(event.packet->dataLength, sent.Bytes);
    EXPECT_EQ(event.channelID, sent.Channel) << sent.Bytes;
    EXPECT_EQ(isReliable, sent.IsReliable) << sent.Bytes;
    enet_packet_destroy(event.packet);
  }
}

// A member raises 60,000-byte unreliable events, 3.5 a second, within the flood limits, and
// reliable ones between them; another's road loses datagrams. Its room stays nearly empty, and
// every reliable event reaches it.
TEST_F(StallTest, LargeUnreliableEventsToALossyMemberLeaveItsRoomFree) {
  struct Form {
    Millis Length;
    int LossPercent;
  };
  const Form form = Endurance<Form>{{Millis(8000), 5}, {Millis(75000), 1}}.Chosen();
  constexpr Millis kLargePeriod{2000 / 7};
  constexpr Millis kReliablePeriod{100};
  BadRoad road(_address.Port);
  TestClient& sender = ClientInNewRoom({}, "Ann");
  BareMember member(road.Entrance(), sender.Room()->Name());
  RunUntil([&] {
    member.Service();
    return member.IsInRoom;
  });
  road.Spoil(Losing(form.LossPercent));

  const std::string large(kLargeEventBytes, 'x');
  int largeSent = 0;
  int reliableSent = 0;
  const auto start = Clock::now();
  while (Since(start) < form.Length) {
    if (Since(start) >= largeSent * kLargePeriod) {
      sender.RaiseEvent(kLargeCode, large, EReceivers::Others, EDelivery::Unreliable);
      ++largeSent;
    }
    if (Since(start) >= reliableSent * kReliablePeriod) {
      sender.RaiseEvent(kReliableCode, reliableSent++, EReceivers::Others);
    }
    RunFor(Millis(5), [&] { member.Service(); });
  }
  const size_t byTheEnd = member.Reliable.size();
  const Millis lastBeforeTheEnd = Since(start) - Since(member.LastReliableAt);
  RunFor(Millis(2000), [&] { member.Service(); });

  fmt::print(
      "{} s at {}% loss: {} large events; the member held up to {:.2f} MiB; {} of {} reliable "
      "events came by the end, the last at {:.1f} s, {} within 2 s more; {}\n",
      form.Length.count() / 1000, form.LossPercent, largeSent, Mebibytes(member.MostWaiting),
      byTheEnd, reliableSent, lastBeforeTheEnd.count() / 1000.0, member.Reliable.size(),
      member.IsClosed ? "it was dropped" : "it stayed");
  EXPECT_LT(member.MostWaiting, 1024u * 1024);
  EXPECT_FALSE(member.IsClosed);
  EXPECT_EQ(member.Reliable.size(), static_cast<size_t>(reliableSent));
  EXPECT_TRUE(std::ranges::is_sorted(member.Reliable));
  EXPECT_THAT(_serverLog, testing::Not(testing::HasSubstr("Dropped")));
}

// A peer of another make sends unreliable fragments over a road that loses some, which fill its
// room at the server for good. The server drops it, says why once, and the room plays on.
TEST_F(StallTest, APeerWhoseUnfinishedMessagesFillItsRoomIsDroppedOnce) {
  TestClient& ann = ClientInNewRoom({}, "Ann");
  TestClient& bob = ClientInRoomOf(ann, "Bob");
  BadRoad road(_address.Port);
  const HostPointer stranger(enet_host_create(nullptr, 1, kChannelCount, 0, 0));
  const ENetAddress to = Loopback(road.Entrance().Port);
  ENetPeer* peer = enet_host_connect(stranger.get(), &to, kChannelCount, 0);
  bool isOpen = false;
  bool isClosed = false;
  std::string refusal;
  const auto service = [&] {
    ENetEvent event;
    while (enet_host_service(stranger.get(), &event, 0) > 0) {
      isOpen = isOpen || event.type == ENET_EVENT_TYPE_CONNECT;
      isClosed = isClosed || event.type == ENET_EVENT_TYPE_DISCONNECT;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const Notice notice = DecodeNotice(TakeEvent(event).Payload);
        if (const auto* refused = std::get_if<notice::Refused>(&notice)) {
          refusal = refused->Reason;
        }
      }
    }
  };
  RunUntil([&] {
    service();
    return isOpen;
  });
  SendToPeers({&peer, 1}, Encode(request::Hello{kProtocolVersion, "game", "1", "eu"}),
              EDelivery::Reliable);
  RunFor(Millis(100), service);
  road.Spoil(Losing(10));

  const Bytes large = Encode(request::RaiseEvent{
      .Code = kLargeCode, .Content = std::string(kLargeEventBytes, 'x'), .Unreliable = true});
  for (int i = 0; i < 8; ++i) {
    ENetPacket* packet =
        enet_packet_create(large.data(), large.size(), ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    enet_peer_send(peer, 1, packet);
    RunFor(Millis(300), service);
  }
  const auto sent = Clock::now();
  while (!isClosed && Since(sent) < Millis(12000)) {
    RunFor(Millis(5), service);
  }
  fmt::print("The peer was {} {:.1f} s after its last message; it was told {:?}\n",
             isClosed ? "dropped" : "still there", Since(sent).count() / 1000.0, refusal);
  EXPECT_TRUE(isClosed);
  EXPECT_THAT(refusal, testing::HasSubstr("unfinished messages"));
  const auto told = [&] {
    size_t count = 0;
    for (size_t at = 0; (at = _serverLog.find("unfinished messages", at)) != std::string::npos;
         ++at) {
      ++count;
    }
    return count;
  };
  EXPECT_EQ(told(), 1u);

  ann.RaiseEvent(kReliableCode, 0, EReceivers::Others);
  RunUntil([&] { return !bob.Events.empty(); });
  EXPECT_EQ(ann.Room()->Players().size(), 2u);
}

// A server of another make sends unreliable fragments over a road that loses some, which fill the
// game's room for good: the game's connection ends, as it would if the server fell silent.
TEST(StalledConnection, EndsWhenUnfinishedMessagesFillItsRoom) {
  const ENetAddress any = Loopback(0);
  const HostPointer server(enet_host_create(&any, 1, kChannelCount, 0, 0));
  BadRoad road(server->address.port);
  UdpNetwork network;
  const auto connection = network.Connect(road.Entrance(), Millis(30000));
  ENetPeer* peer = nullptr;
  bool isOpen = false;
  bool isClosed = false;
  const auto service = [&](Millis time) {
    for (const auto start = Clock::now(); Since(start) < time;) {
      ENetEvent event;
      while (enet_host_service(server.get(), &event, 1) > 0) {
        peer = event.type == ENET_EVENT_TYPE_CONNECT ? event.peer : peer;
      }
      while (const std::optional<LinkEvent> event = connection->Poll()) {
        isOpen = isOpen || event->Kind == LinkEvent::EKind::Opened;
        isClosed = isClosed || event->Kind == LinkEvent::EKind::Closed;
      }
    }
  };
  for (const auto start = Clock::now(); !(isOpen && peer) && Since(start) < Millis(5000);) {
    service(Millis(5));
  }
  ASSERT_TRUE(isOpen && peer);
  road.Spoil(Losing(10));

  const Bytes large(1000000, 0x5A);
  for (int i = 0; i < 6; ++i) {
    ENetPacket* packet =
        enet_packet_create(large.data(), large.size(), ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    enet_peer_send(peer, 1, packet);
    service(Millis(300));
  }
  const auto sent = Clock::now();
  while (!isClosed && Since(sent) < Millis(12000)) {
    service(Millis(5));
  }
  fmt::print("The connection was {} {:.1f} s after the last message\n",
             isClosed ? "closed" : "still open", Since(sent).count() / 1000.0);
  EXPECT_TRUE(isClosed);
}

}  // namespace
}  // namespace relay
