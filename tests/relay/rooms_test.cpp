#include "relay/relay_test.h"

namespace relay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoomsTest : public RelayTest {
 protected:
  RoomsTest() { StartServer(); }

  // The name of the room that the filter leads to, or why it led to none.
  std::string JoinWith(const std::string& filter) {
    TestClient& client = ClientInLobby();
    client.JoinRandomRoom(filter);
    RunUntil([&] { return client.State() != EClientState::Joining; });
    EXPECT_TRUE(client.Room() || client.State() == EClientState::JoinedLobby);
    return client.Room() ? client.Room()->Name() : client.Diary.back();
  }
};

RoomOptions Rated(int rating, uint8_t maxPlayers = 0) {
  return {maxPlayers,
          {{"C2", "Survival"}, {"C4", "FALSE"}, {"C5", rating}, {"C7", 0}, {"C1", "hidden"}},
          {"C2", "C4", "C5", "C7"}};
}

TEST_F(RoomsTest, RatingWindowIsStrict) {
  const std::string filter =
      "C4 = 'FALSE' AND C2 == 'Survival' AND C5 > 750 AND C5 < 1250 AND C7 = 0";
  ClientInNewRoom(Rated(1250));
  ClientInNewRoom(Rated(750));
  EXPECT_EQ(JoinWith(filter), "no room fits");

  TestClient& host = ClientInNewRoom(Rated(1249));
  EXPECT_EQ(JoinWith(filter), host.Room()->Name());

  host.SetRoomProperties({{"C4", "TRUE"}});
  EXPECT_EQ(JoinWith(filter), "no room fits");
  EXPECT_EQ(JoinWith("C1 = 'hidden'"), "no room fits");
  EXPECT_EQ(JoinWith("C5 > 0; DROP TABLE rooms"), "bad filter");
}

TEST_F(RoomsTest, RandomJoinFillsTheFullestRoomAndTheListingFollows) {
  TestClient& watcher = ClientInLobby();
  TestClient& lonely = ClientInNewRoom(Rated(1, 3));
  TestClient& popular = ClientInNewRoom(Rated(2, 3));
  ClientInRoomOf(popular);
  EXPECT_EQ(JoinWith(""), popular.Room()->Name());
  EXPECT_EQ(JoinWith(""), lonely.Room()->Name());

  watcher.JoinRoom(popular.Room()->Name());
  RunFor(Millis(1000));
  EXPECT_THAT(watcher.Diary, ElementsAre("the room is full"));
  ASSERT_EQ(watcher.Rooms().size(), 2u);
  EXPECT_EQ(watcher.Rooms()[1].PlayerCount, 3);
  EXPECT_EQ(watcher.Rooms()[1].LobbyProperties.Get("C5"), 2);
  EXPECT_FALSE(watcher.Rooms()[1].LobbyProperties.Contains("C1"));
}

TEST_F(RoomsTest, PlayerNumbersStayBelowAThousandAndUnique) {
  TestClient& host = ClientInNewRoom();
  TestClient& guest = ClientInRoomOf(host);
  for (int visit = 0; visit < 1000; ++visit) {
    guest.LeaveRoom();
    RunFor(Millis(250));
    guest.JoinLobby("lobby");
    Reach(guest, EClientState::JoinedLobby);
    guest.JoinRoom(host.Room()->Name());
    Reach(guest, EClientState::Joined);
    ASSERT_THAT(guest.Room()->LocalPlayer().Number,
                testing::AllOf(testing::Gt(1), testing::Lt(1000)));
  }
  EXPECT_TRUE(host.IsMaster());
}

TEST_F(RoomsTest, WritesNotifyAtOnceAndCrossingOnesEndUpEqual) {
  TestClient& host = ClientInNewRoom({.MasterKeys = {"timer"}});
  TestClient& guest = ClientInRoomOf(host);
  guest.SetRoomProperties({{"flag", 1}});
  guest.SetRoomProperties({{"flag", 1}});
  EXPECT_THAT(guest.Diary, ElementsAre("flag changed", "flag changed"));
  EXPECT_FALSE(guest.SetRoomProperties({{"timer", 5.f}}));

  host.SetRoomProperties({{"flag", 2}, {"timer", 7.f}});
  RunFor(Millis(100));
  EXPECT_EQ(host.Room()->RoomProperties().Get("flag"), guest.Room()->RoomProperties().Get("flag"));
  EXPECT_EQ(guest.Room()->RoomProperties().Get("timer"), 7.f);
}

TEST_F(RoomsTest, ARoomThatCouldNotBeHeldIsNotAskedFor) {
  TestClient& client = ClientInLobby();
  Properties undeclared;
  for (int i = 0; i < 16; ++i) {
    undeclared.Set(fmt::format("key{}", i), i);
  }
  Properties tooMany = undeclared;
  tooMany.Set("key16", 16);
  const RoomOptions refused[] = {
      {.LobbyKeys = std::vector<std::string>(9, "C0")},
      {.MasterKeys = std::vector<std::string>(33, "timer")},
      {.InitialProperties = {{"C0", std::string(200, 'x')}}, .LobbyKeys = {"C0"}},
      {.InitialProperties = tooMany},
  };
  for (const RoomOptions& options : refused) {
    EXPECT_FALSE(client.CreateRoom(options));
  }
  EXPECT_TRUE(client.CreateRoom({.InitialProperties = undeclared}));
  Reach(client, EClientState::Joined);
}

// Keys are counted as they come and go, and a change that breaks a bound leaves the room and its
// listing as they were.
TEST_F(RoomsTest, AFullRoomTakesChangesWithinItsBoundsAndNoMore) {
  TestClient& watcher = ClientInLobby();
  TestClient& host = ClientInNewRoom(
      {.InitialProperties = {{"C4", "FALSE"}}, .LobbyKeys = {"C4", "C5"}, .MasterKeys = {"timer"}});
  Properties full{{"C5", 1}, {"timer", 2.f}};
  for (size_t i = 0; i < kMaxUndeclaredKeys; ++i) {
    full.Set(fmt::format("key{}", i), 0);
  }
  host.SetRoomProperties(full);
  host.SetRoomProperties({{"key0", nullptr}, {"other", 0}, {"key1", 1}});
  host.SetRoomProperties({{"C4", nullptr}});
  host.SetRoomProperties({{"C4", "TRUE"}});
  RunFor(Millis(100));
  ASSERT_TRUE(host.Room()) << _serverLog;

  const std::pair<const char*, Properties> refused[] = {
      {"too many room properties", {{"C5", 2}, {"key0", 0}}},
      {"lobby property is too large", {{"C5", std::string(kMaxListedValueBytes, 'x')}}},
  };
  for (const auto& [reason, changes] : refused) {
    TestClient& guest = ClientInRoomOf(host);
    _serverLog.clear();
    guest.SetRoomProperties(changes);
    Reach(guest, EClientState::Disconnected);
    EXPECT_THAT(_serverLog, HasSubstr(reason));
  }
  RunFor(Millis(1000));
  const Properties& held = ClientInRoomOf(host).Room()->RoomProperties();
  EXPECT_EQ(held.size(), 3 + kMaxUndeclaredKeys);
  EXPECT_EQ(held.Get("C5"), 1);
  EXPECT_EQ(held.Get("key1"), 1);
  EXPECT_FALSE(held.Contains("key0"));
  EXPECT_EQ(held, host.Room()->RoomProperties());
  ASSERT_EQ(watcher.Rooms().size(), 1u);
  EXPECT_EQ(watcher.Rooms()[0].LobbyProperties, (Properties{{"C5", 1}, {"C4", "TRUE"}}));
}

TEST_F(RoomsTest, PausedQueueLosesNothingAndSurvivesListenersThatThrowOrLeave) {
  TestClient& host = ClientInNewRoom();
  TestClient& guest = ClientInRoomOf(host);
  guest.AfterEvent = [&] { guest.SetQueueRunning(false); };
  for (uint8_t code = 1; code <= 5; ++code) {
    host.RaiseEvent(code, nullptr, EReceivers::Others);
  }
  RunFor(Millis(100000));
  EXPECT_EQ(guest.Events.size(), 1u);

  guest.AfterEvent = [&] {
    if (guest.Events.back().Code == 4) {
      guest.LeaveRoom();
    }
    throw std::runtime_error("a bug in the game");
  };
  guest.SetQueueRunning(true);
  Reach(guest, EClientState::ConnectedToMaster);
  ASSERT_EQ(guest.Events.size(), 4u);
  EXPECT_EQ(guest.Events[2].Code, 3);
  EXPECT_THAT(guest.Logged, HasSubstr("a bug in the game"));
  EXPECT_THAT(host.Events, IsEmpty());
}

TEST_F(RoomsTest, OnABadNetworkCallsKeepTheirOrderAndOnlyNewerSamplesCount) {
  _memory.SetFaults(
      {.Loss = 0.25f, .Duplication = 0.2f, .Delay = Millis(150), .Jitter = Millis(300)});
  TestClient& host = ClientInNewRoom();
  TestClient& guest = ClientInRoomOf(host);
  const ObjectId object = *host.CreateObject({"Pilot"});
  for (int i = 0; i < 200; ++i) {
    host.SendState(object, {90, {i}});
    host.Call(object, "Shoot", {i}, EReceivers::Others);
    RunFor(Millis(100));
  }
  RunUntil([&] { return guest.Calls.size() == 200; });

  EXPECT_FALSE(guest.SendState(object, {}));
  EXPECT_FALSE(guest.DestroyObject(object));
  EXPECT_GT(guest.Samples.size(), 30u);
  for (size_t i = 1; i < guest.Samples.size(); ++i) {
    ASSERT_GT(guest.Samples[i].State.Items[0].As<int>(),
              guest.Samples[i - 1].State.Items[0].As<int>());
  }
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(guest.Calls[i].Arguments, Values{i});
  }
}

TEST_F(RoomsTest, EventsWithUnknownOrMalformedRecordsAreDropped) {
  TestClient& host = ClientInNewRoom();
  TestClient& guest = ClientInRoomOf(host);
  host.RegisterRecordType('A', [](ByteView) { return true; });
  host.RegisterRecordType('B', [](ByteView) { return true; });
  guest.RegisterRecordType('A', [](ByteView bytes) { return bytes.size() == 2; });

  host.RaiseEvent(1, Record{'B', {1, 2}}, EReceivers::Others);
  host.RaiseEvent(2, RecordArray{'A', {{1, 2}, {3}}}, EReceivers::Others);
  host.RaiseEvent(3, RecordArray{'A', {{1, 2}, {3, 4}}}, EReceivers::Others);
  RunFor(Millis(100));
  ASSERT_EQ(guest.Events.size(), 1u);
  EXPECT_EQ(guest.Events[0].Code, 3);
  EXPECT_EQ(guest.Events[0].Sender, 1);
}

TEST_F(RoomsTest, RoomClockIsSmallAndSharedEvenAsTheServersWraps) {
  _memory.Advance(Millis((int64_t{1} << 32) - 3000));
  _memory.SetFaults({.Delay = Millis(40)});
  TestClient& host = ClientInNewRoom();
  EXPECT_GT(host.Time(), 0u);
  TestClient& guest = ClientInRoomOf(host);
  RunFor(Millis(10000));
  EXPECT_NEAR(host.Time(), 11500, 500);
  EXPECT_NEAR(guest.Time(), host.Time(), 10);
}

}  // namespace
}  // namespace relay
