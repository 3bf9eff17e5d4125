/*
 * These tests run real clients and a relay server over UDP on loopback, some of them through a
 * road that loses, doubles, delays or cuts off datagrams. They check that room state, reliable
 * order, refusals and hang-ups survive it. The relay tests act on clients, then let time pass with
 * RunUntil or RunFor before they read the diaries and events that the clients gathered. The
 * listener test works one layer lower: it drives the listener and its connections by hand, so
 * nothing moves there unless its own loop receives, flushes and polls.
 */
#include <thread>

#include "relay/bad_road.h"
#include "relay/relay_test.h"
#include "relay/server/server_thread.h"

namespace relay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UdpTest : public RelayTest {
 protected:
  // Port 0 lets the system pick a free port, so tests take the real one from _address afterwards.
  UdpTest() {
    UseUdp();
    StartServer(Settings({"127.0.0.1", 0}));
  }
};

TEST_F(UdpTest, LateJoinerCatchesUpAndTheOthersAgreeOnTheNextMaster) {
  TestClient& ann = ClientInNewRoom({}, "Ann");
  TestClient& bob = ClientInRoomOf(ann, "Bob");
  // At 9000 characters the text exceeds even ENet's largest MTU, 4096 bytes, so it has to cross in
  // fragments, both to Bob and later to Cat.
  const std::string longText(9000, 'x');
  ann.SetRoomProperties({{"zone", glm::vec3(1, 2, 3)}, {"loot", longText}, {"old", 1}});
  // A null value removes the key: Cat's copy of the properties below must hold no "old" at all,
  // rather than an empty one.
  ann.SetRoomProperties({{"old", nullptr}});
  ann.CreateObject({"Pilot"});
  ann.DestroyObject(*ann.CreateObject({"Crate"}));
  bob.SetLocalPlayerProperties({{"kills", 4}});
  bob.CreateObject({"Medic"});
  // Both must have caught up before Cat joins, so that what Cat knows comes from catching up and
  // not from messages still on their way. The crate is gone by then, so Cat must hear only of the
  // two objects left.
  RunUntil([&] { return ann.Diary.back() == "Bob created Medic" && bob.Diary.size() == 8; });

  TestClient& cat = ClientInRoomOf(ann, "Cat");
  RunUntil([&] { return cat.Diary.size() == 2 && bob.Room()->Players().size() == 3; });
  EXPECT_THAT(cat.TakeDiary(), ElementsAre("Ann created Pilot", "Bob created Medic"));
  EXPECT_EQ(cat.Room()->RoomProperties(),
            (Properties{{"zone", glm::vec3(1, 2, 3)}, {"loot", longText}}));
  EXPECT_EQ(cat.Room()->FindPlayer(2)->PlayerProperties.Get("kills"), 4);

  bob.TakeDiary();
  // The event is raised right before the disconnect, with no time run in between, so leaving must
  // not discard what is still queued.
  ann.RaiseEvent(1, "last words", EReceivers::Others);
  ann.Disconnect();
  RunUntil([&] { return bob.Diary.size() == 3 && cat.Diary.size() == 3; });
  EXPECT_THAT(bob.Diary, ElementsAre("object of 1 gone", "2 is master", "1 left"));
  EXPECT_EQ(cat.Diary, bob.Diary);
  EXPECT_TRUE(bob.IsMaster());
  EXPECT_FALSE(cat.IsMaster());
  EXPECT_EQ(cat.Events.size(), 1u);
}

// A lost reliable message holds up the reliable ones behind it until it is sent again, and no
// unreliable one. The road loses a quarter of the datagrams, doubles a tenth, and delays them by
// 150 to 190 ms.
TEST_F(UdpTest, ReliableMessagesArriveOnceAndInOrderOverABadRoadAndHoldUpNoUnreliableOne) {
  BadRoad road(_address.Port);
  // Clients take their server from _address, so this sends them through the road. It is spoiled
  // only once both are in the room, which keeps the joining out of the test.
  _address = road.Entrance();
  TestClient& sender = ClientInNewRoom();
  TestClient& receiver = ClientInRoomOf(sender);
  road.Spoil();

  constexpr int kCount = 300;
  for (int i = 0; i < kCount; ++i) {
    // Every fiftieth message, six in all, is larger than ENet's default MTU, so fragments are lost
    // and put together again too.
    const std::string padding(i % 50 == 0 ? 4000 : 10, 'x');
    sender.RaiseEvent(1, Table{{0, i}, {1, padding}}, EReceivers::All);
    sender.RaiseEvent(2, i, EReceivers::Others, EDelivery::Unreliable);
    RunFor(Millis(5));
  }
  const auto reliable = [](const TestClient& client) {
    return std::ranges::count(client.Events, 1, &notice::Event::Code);
  };
  RunUntil([&] { return reliable(receiver) >= kCount && reliable(sender) >= kCount; });
  // The counts have already reached 300. The extra wait, longer than the road's greatest delay,
  // gives doubled messages time to show up as a count above 300.
  RunFor(Millis(500));

  for (const TestClient* client : {&sender, &receiver}) {
    ASSERT_EQ(reliable(*client), kCount);
    int next = 0;
    for (const notice::Event& event : client->Events) {
      if (event.Code == 1) {
        ASSERT_EQ(event.Content.As<Table>().Get(0), next++);
      }
    }
  }
  // An unreliable one that comes while a reliable one sent before it has not has overtaken it.
  int arrived = 0, overtaking = 0;
  // Reliable events come in order, so after numbers 0 to 9 arrived is 10. Unreliable 9 then proves
  // nothing, but unreliable 10 was sent after reliable 10, which is still missing, and counts. At
  // least 15 of 300 must do so.
  for (const notice::Event& event : receiver.Events) {
    if (event.Code == 1) {
      ++arrived;
    } else {
      overtaking += *event.Content.TryAs<int>() >= arrived;
    }
  }
  EXPECT_GE(overtaking, kCount / 20);
}

// Each resend of a lost packet waits twice as long as the last, but not without end.
TEST_F(UdpTest, AMessageLostInAnOutageArrivesSoonAfterIt) {
  BadRoad road(_address.Port);
  _address = road.Entrance();
  TestClient& sender = ClientInNewRoom();
  TestClient& receiver = ClientInRoomOf(sender);

  // The cut comes before the event, so the first sending is lost along with each resend during the
  // eight seconds. If the waits doubled from, say, 500 ms without a ceiling, resends would fall at
  // 0.5, 1.5, 3.5, 7.5 and 15.5 s, far too late for the limit below.
  road.Cut(true);
  sender.RaiseEvent(1, nullptr, EReceivers::Others);
  RunFor(Millis(8000));
  road.Cut(false);
  const auto restored = std::chrono::steady_clock::now();
  RunUntil([&] { return !receiver.Events.empty(); });
  EXPECT_LT(std::chrono::steady_clock::now() - restored, Millis(1000));
}

TEST_F(UdpTest, ConnectionOutlastsAFrameLongerThanTheServersPatience) {
  ServerSettings settings = Settings({"127.0.0.1", 0});
  settings.LossTimeout = Millis(1000);
  // This server needs its own thread: the fixture's is run from the test's loop and would sleep
  // along with it, never noticing a silent client.
  const ServerThread server(settings, [](ELogLevel, const std::string&) {});
  _address = server.LocalAddress();
  TestClient& client = ClientInNewRoom();

  std::this_thread::sleep_for(Millis(3000));
  client.RaiseEvent(1, nullptr, EReceivers::All);
  // Losing the room also ends the wait, so a dropped client fails at the next check.
  RunUntil([&] { return !client.Events.empty() || !client.Room(); });
  EXPECT_TRUE(client.Room());

  PingProbe probe = client.Probe(client.Regions().front());
  RunUntil([&] { return probe.Poll(); });
  // A loopback trip can take less than a millisecond, yet must not be reported as zero.
  EXPECT_GE(probe.RoundTrip(), Millis(1));
}

TEST_F(UdpTest, RefusalsReachTheirAddressee) {
  TestClient& old = NewClient();
  old.Configure({.AppId = "game", .AppVersion = "0"});
  old.ConnectToNameServer();
  Reach(old, EClientState::Disconnected);
  EXPECT_THAT(old.Logged, HasSubstr("wrong version: this server needs 1"));
  EXPECT_EQ(old.DisconnectCause, EDisconnectCause::ConnectFailed);

  // The fixture's server still holds this address, so a second one cannot bind it, and the error
  // must name it.
  EXPECT_THAT([&] { StartServer(Settings(_address)); },
              testing::ThrowsMessage<ListenError>(HasSubstr(_address.ToString())));
}

// A server sends to many peers in shares, reading in between; every peer still gets everything once
// and in order, and a peer that is hung up on first gets what was sent to it.
TEST(UdpListener, ServesManyPeersInShares) {
  constexpr size_t kPeers = 300;
  constexpr uint8_t kRounds = 5;
  constexpr uint8_t kLastWord = 99;
  UdpNetwork network;
  const auto listener = network.Listen({{"127.0.0.1", 0}, kPeers, kPeers, Millis(10000)});
  std::vector<std::unique_ptr<IConnection>> clients;
  for (size_t i = 0; i < kPeers; ++i) {
    clients.push_back(network.Connect(listener->LocalAddress(), Millis(10000)));
  }
  std::vector<PeerId> peers;
  std::vector<Bytes> received(kPeers);
  std::vector<bool> closed(kPeers);
  const auto pump = [&] {
    for (const LinkEvent& event : listener->Receive()) {
      if (event.Kind == LinkEvent::EKind::Opened) {
        peers.push_back(event.Peer);
      }
    }
    // The empty body is meant: Flush returns true while peers are left to serve, so this sends all
    // the shares.
    while (listener->Flush()) {
    }
    for (size_t i = 0; i < kPeers; ++i) {
      while (const std::optional<LinkEvent> event = clients[i]->Poll()) {
        closed[i] = closed[i] || event->Kind == LinkEvent::EKind::Closed;
        if (event->Kind == LinkEvent::EKind::Message) {
          received[i].insert(received[i].end(), event->Payload.begin(), event->Payload.end());
        }
      }
    }
    std::this_thread::sleep_for(Millis(2));
  };
  // The time limit turns a connection that never opens into a failed check instead of a hang.
  for (const Millis end = network.Now() + Millis(20000);
       peers.size() < kPeers && network.Now() < end;) {
    pump();
  }
  ASSERT_EQ(peers.size(), kPeers);

  for (uint8_t round = 0; round < kRounds; ++round) {
    listener->Send(peers, Bytes{round}, EDelivery::Reliable);
  }
  listener->Send({&peers.front(), 1}, Bytes{kLastWord}, EDelivery::Reliable);
  listener->Close(peers.front());
  // The count starts at one because the last Flush returns false yet is a share too: true, then
  // false, makes two.
  int shares = 1;
  for (; listener->Flush(); ++shares) {
    listener->Receive();
  }
  EXPECT_EQ(shares, 2);

  const auto isDone = [&] {
    return std::ranges::all_of(received, [&](const Bytes& got) { return got.size() >= kRounds; });
  };
  for (const Millis end = network.Now() + Millis(20000);
       !(isDone() && closed[0]) && network.Now() < end;) {
    pump();
  }
  const Bytes inOrder{0, 1, 2, 3, 4};
  // Peers are numbered in the order they opened, not in the order of the connections.
  EXPECT_EQ(std::ranges::count(received, inOrder), kPeers - 1);
  // Comparing whole byte strings catches loss, doubling and reordering at once. The one with 99 at
  // its end is the peer closed right after that byte was queued.
  EXPECT_EQ(std::ranges::count(received, Bytes{0, 1, 2, 3, 4, kLastWord}), 1);
  EXPECT_EQ(std::ranges::count(closed, true), 1);
}

}  // namespace
}  // namespace relay
