#include "relay/relay_test.h"

namespace relay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ConnectionTest = RelayTest;

TEST_F(ConnectionTest, ARegionCanLiveInAnotherProcess) {
  StartServer(Settings({"127.0.0.1", 6000}));
  ServerSettings front = Settings();
  front.Regions = {{"us"}, {"eu", "127.0.0.1:6000"}};
  StartServer(front);

  TestClient& client = ClientInLobby();
  RunFor(Millis(100));
  EXPECT_EQ(_servers.front().PeerCount(), 1u);
  EXPECT_EQ(_servers.back().PeerCount(), 0u);
  EXPECT_FALSE(client.ConnectToRegion("au"));
}

TEST_F(ConnectionTest, OfflineModeEndsTheRoomAndConnectingEndsOfflineMode) {
  StartServer();
  TestClient& client = ClientInNewRoom();
  client.CreateObject({"Pilot"});
  client.SetQueueRunning(false);
  client.SetOfflineMode(true);
  client.Disconnect();
  EXPECT_THAT(client.Diary, ElementsAre("Host created Pilot", "own object gone"));
  EXPECT_EQ(client.DisconnectCause, EDisconnectCause::Requested);
  EXPECT_TRUE(client.IsMaster());
  EXPECT_FALSE(client.SetRoomProperties({{"key", 1}}));

  for (int time = 0; time < 2; ++time) {
    client.ConnectToNameServer();
    Reach(client, EClientState::ConnectedToNameServer);
  }
  EXPECT_FALSE(client.IsOffline());
  EXPECT_EQ(_servers.front().PeerCount(), 1u);
}

TEST_F(ConnectionTest, SilenceAndTheBackgroundEndAConnectionOnlyAfterTheirTimeOuts) {
  StartServer();
  TestClient& host = ClientInNewRoom();
  TestClient& guest = ClientInRoomOf(host);
  guest.SetBackgroundTimeout(Millis(5000));
  guest.SetInBackground(true);
  RunFor(Millis(4900));
  guest.SetInBackground(false);
  RunFor(Millis(1000));
  EXPECT_TRUE(guest.Room());
  guest.SetInBackground(true);
  RunFor(Millis(5100));
  EXPECT_EQ(guest.DisconnectCause, EDisconnectCause::Lost);
  EXPECT_EQ(host.Diary.back(), "2 left");

  _memory.SetFaults({.Loss = 1});
  RunFor(Millis(29000));
  EXPECT_TRUE(host.Room());
  RunFor(Millis(2000));
  EXPECT_EQ(host.DisconnectCause, EDisconnectCause::Lost);
}

TEST_F(ConnectionTest, ACutLineEndsOnlyItsOwnConnectionsAndTheNextOnesWork) {
  StartServer();
  TestClient& host = ClientInNewRoom();
  MemoryLine line(_memory);
  _network = &line;
  TestClient& guest = ClientInRoomOf(host);
  line.Cut();
  RunFor(Millis(100));
  EXPECT_EQ(guest.DisconnectCause, EDisconnectCause::Lost);
  EXPECT_EQ(host.Diary.back(), "2 left");
  EXPECT_TRUE(host.Room());

  guest.ConnectToNameServer();
  Reach(guest, EClientState::ConnectedToNameServer);
}

TEST_F(ConnectionTest, NamesTheAddressThatDidNotAnswer) {
  TestClient& client = NewClient();
  client.ConnectToNameServer();
  Reach(client, EClientState::Disconnected);
  EXPECT_THAT(client.Logged, HasSubstr("127.0.0.1:5000: no answer"));
}

TEST(AddressTest, ReadsOnlyHostAndPort) {
  EXPECT_EQ(Address::Parse("game-1.example:5058"), (Address{"game-1.example", 5058}));
  for (const char* bad : {"", "host", ":1", "host:", "host:65536", "host:-1", "a b:1", "a:1/x"}) {
    EXPECT_FALSE(Address::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace relay
