/*
 * Runs the room, property, clock and disconnect services against a relay server that the fixture
 * owns, and checks what callers are told and when. The fixture's constructor binds the services
 * into a container and steps the engine until the client is in the lobby; its tests start there,
 * resolve interfaces with Get and move on by stepping frames or seconds. Answers to room requests
 * gather in _results, so its length and order show how many came and which came first. Loss, delay
 * and jitter are switched on at the server. The game mode test at the end needs neither engine nor
 * server.
 */
#include <gmock/gmock.h>

#include "app/private_server.h"
#include "kestrel/scene/scenes.h"
#include "services/network/connection/connector.h"
#include "services/network/connection/disconnect_observer.h"
#include "services/network/connection/network_time_provider.h"
#include "services/network/game_mode_provider.h"
#include "services/network/network_client.h"
#include "services/network/properties/network_properties.h"
#include "services/network/relay_bootstrapper.h"
#include "services/network/relay_client.h"
#include "services/network/rooms/matchmaking.h"
#include "services/network/rooms/room_data_provider.h"
#include "testing/engine_test.h"

namespace ringfall::services {
namespace {

using relay::Millis;
using testing::ElementsAre;

// One engine with only the network services, in the lobby of a private server.
class NetworkServicesTest : public EngineTest {
 protected:
  NetworkServicesTest() {
    // The order matters: Get resolves from _container, so Bind has to come first, and the
    // connector is configured before Connect uses it.
    _server->ServeCurrentEngine();
    _bootstrapper.Bind();
    Get<INetworkConnector>()->Configure(kRelayConfigPath);
    Connect();
  }

  template <class Interface>
  std::shared_ptr<Interface> Get() {
    return _container.Resolve<Interface>();
  }

  Delegate<bool> Collect() {
    return {this, [this](bool result) { _results.push_back(result); }};
  }

  // Three steps, each started from the callback of the one before: name server, eu game server,
  // lobby. A failed ASSERT returns from this method only, so the caller goes on even if the lobby
  // was not reached. Tests call it again to come back after a disconnect.
  void Connect() {
    const auto connector = Get<INetworkConnector>();
    const Delegate<> toLobby(this, [=] { connector->ConnectAndJoinLobby(kLobbyName, {}, {}); });
    connector->ConnectToNameServer(
        {this, [=] { connector->ConnectToGameServer(CloudRegionCode::eu, toLobby, {}); }}, {});
    ASSERT_TRUE(StepUntil([&] { return connector->JoinedInLobby(); }));
    StepFrames(2);
  }

  void Matchmake() {
    Get<INetworkMatchmaking<EGameMode>>()->JoinOrCreateRoom("Island", 8, EGameMode::Survival,
                                                            "C7 = 0", 1000, 0, Collect());
  }

  void EnterRoom() {
    Matchmake();
    ASSERT_TRUE(StepUntil([&] { return Get<INetworkConnector>()->JoinedInRoom(); }));
  }

  std::shared_ptr<app::PrivateServer> _server = std::make_shared<app::PrivateServer>();
  Container _container;
  // Built from _container, so it must be declared after it; destruction in reverse order ends it
  // while the container still exists.
  RelayBootstrapper _bootstrapper{_container};
  std::vector<bool> _results;
};

TEST_F(NetworkServicesTest, ANewRoomIsSetUpAndItsMessagesWaitForTheMatchScene) {
  const auto room = Get<INetworkRoomDataProvider<EGameMode>>();
  EXPECT_THROWS_TEXT(room->GetGameMode(), "Error.No joined in room");
  EnterRoom();
  EXPECT_THAT(_results, ElementsAre(true));
  EXPECT_EQ(room->GetGameMode(), EGameMode::Survival);
  EXPECT_EQ(room->GetMapKey(), "Island");
  EXPECT_EQ(Get<INetworkProperties>()->GetProperty("C4"), "FALSE");

  // The check at the top of the loop finds the queue stopped twice, before Loading and before
  // Game. Loading a scene is therefore not enough to start it; it runs only once Game has loaded.
  for (const std::string scene : {"Loading", "Game"}) {
    EXPECT_FALSE(Relay().IsQueueRunning());
    Scenes::Current().Register(scene, [] {});
    Scenes::Current().Load(scene);
    StepFrames(3);
  }
  EXPECT_TRUE(Relay().IsQueueRunning());

  // The second entry in _results can only come from the Matchmake in the lobby callback, so one
  // wait covers leaving, the lobby and the new room.
  Get<INetworkConnector>()->LeaveAndJoinLobby(kLobbyName, {this, [this] { Matchmake(); }}, {});
  EXPECT_TRUE(StepUntil([&] { return _results.size() == 2; }));
}

TEST_F(NetworkServicesTest, ARoomRequestIsAlwaysAnsweredOnce) {
  const auto joiner = Get<INetworkRoomJoiner<EGameMode>>();
  // The second request is made inside the callback of the first, whose own answer is not recorded.
  // The single false therefore belongs to "neither".
  joiner->JoinToRoom("none", {this, [&] { joiner->JoinToRoom("neither", Collect()); }});
  StepFrames(5);
  EXPECT_THAT(_results, ElementsAre(false));

  // With Loss at 1 the request still gets its false within 11 seconds. The next Matchmake has no
  // step after it, so its false must come from within the call.
  _server->Network().SetFaults({.Loss = 1});
  Matchmake();
  StepSeconds(11);
  EXPECT_THAT(_results, ElementsAre(false, false));
  Matchmake();
  EXPECT_THAT(_results, ElementsAre(false, false, false));

  // Without a connection this call throws where Matchmake answers false, and its delegate is not
  // run, as the final count of 3 confirms.
  EXPECT_THROWS_TEXT(Get<INetworkRoomCreator<EGameMode>>()->CreateJoinRoom(
                         "Room1", "Island", 8, EGameMode::Survival, 1000, 0, Collect()),
                     "Error. Current network state: Disconnected.");
  _server->Network().SetFaults({});
  Connect();
  // A room made directly through the relay client belongs to no service request, so it must not
  // add an answer.
  Relay().CreateRoom({});
  StepFrames(5);
  EXPECT_EQ(_results.size(), 3u);
}

TEST_F(NetworkServicesTest, ObserverReportsLossesAndUnbrokenLagButNotOwnDisconnects) {
  int reports = 0;
  const auto observer = Get<INetworkDiconnectObserver>();
  observer->SetDisconnectCallback({this, [&] { ++reports; }});
  observer->SetMaxPingForDisconnect(300, 2);
  observer->SetDisconnectByPingEnable(true);
  // Lag comes for 1.5 seconds, stops for 1.5 and comes back for 1.5. Together that is more than
  // the 2 given above, but neither stretch is, so nothing is reported. The last delay stays set,
  // and the 10 seconds that follow prolong its stretch and bring one report, not a series.
  for (const int delay : {150, 0, 150}) {
    _server->Network().SetFaults({.Delay = Millis(delay)});
    StepSeconds(1.5f);
  }
  EXPECT_EQ(reports, 0);
  StepSeconds(10);
  EXPECT_EQ(reports, 1);

  Get<INetworkConnector>()->Disconnect();
  Connect();
  // The check that opens the first pass shows that the game's own Disconnect was not counted; in
  // the second pass it shows the same for a pause under the largest timeout. With a timeout of 5
  // the same 100 seconds add one report.
  for (const float timeout : {std::numeric_limits<float>::max(), 5.f}) {
    EXPECT_EQ(reports, 1);
    observer->SetDisconnectBackgroundTimeout(timeout);
    _engine.SetPaused(true);
    StepSeconds(100);
    _engine.SetPaused(false);
    StepFrames(2);
  }
  EXPECT_EQ(reports, 2);
}

TEST_F(NetworkServicesTest, NetworkTimeStartsAnewInARoomAndSurvivesCorrectionsAndTheWrap) {
  const auto time = Get<INetworkTimeProvider>();
  StepSeconds(60);
  EXPECT_GT(time->NetworkTime(), 60);
  _server->Network().SetFaults({.Jitter = Millis(200)});
  EnterRoom();
  double last = time->NetworkTime();
  EXPECT_NEAR(last, 1, 0.5);
  // Ten thousand steps of a millisecond take the time from about 1 to about 11. Comparing after
  // each step catches a correction that moves the time back, however briefly.
  for (int step = 0; step < 10000; ++step) {
    _engine.Step(0.001f);
    const double now = time->NetworkTime();
    ASSERT_GE(now, last);
    last = now;
  }
  EXPECT_NEAR(last, 11, 0.5);

  constexpr int kDay = 86400;
  _server->Network().SetFaults({});
  // Milliseconds in 32 bits wrap after 4294967296 / 86400000 = 49.7 days, so 51 days go past that
  // point, and the expected time must keep growing through it.
  for (int day = 1; day <= 51; ++day) {
    _engine.Step(kDay);
    ASSERT_NEAR(time->NetworkTime(), 11 + day * kDay, 2);
  }
}

TEST_F(NetworkServicesTest, PropertySubscribersRunAtOnceAndUntilTheMatchEnds) {
  EnterRoom();
  const auto properties = Get<INetworkProperties>();
  std::string calls;
  const Delegate<> a(this, [&] { calls += 'a'; });
  const Delegate<> b(this, [&] { calls += 'b'; });
  // Each subscription runs the subscribers so far, the new one included: a, then ab, then aba,
  // which joined give aababa. The same delegate added twice runs twice.
  for (const Delegate<>& subscriber : {a, b, a}) {
    properties->SubscribeChangeProperty("key", subscriber);
  }
  EXPECT_EQ(std::exchange(calls, ""), "aababa");
  // Takes away one a, the earlier: b and a remain in that order, so SetProperty and
  // ClearProperties each add "ba".
  properties->UnSubscribeChangeProperty("key", a);
  properties->SetProperty("key", 1.5f);
  EXPECT_EQ(properties->GetProperty("key"), 1.5f);
  properties->ClearProperties();
  EXPECT_TRUE(properties->GetProperty("key").IsNull());
  EXPECT_EQ(std::exchange(calls, ""), "baba");

  // One b and one a are still subscribed, yet neither write below reaches them, and once offline
  // the key reads as null.
  _bootstrapper.Dispose();
  properties->SetProperty("key", 1);
  NetworkClient::GoOffline();
  properties->SetProperty("key", 2);
  EXPECT_TRUE(properties->GetProperty("key").IsNull());
  EXPECT_EQ(calls, "");
}

TEST(GameModeProviderTest, ListsEnabledModesInDeclarationOrderWhenWalked) {
  GameModeProvider provider;
  provider.SetGameModeState(EGameMode::Polygon, true);
  // Taken before Deathmatch is enabled, yet it lists it: the states are read during the walk, not
  // when the range is made.
  auto modes = provider.GetAllEnableMode();
  provider.SetGameModeState(EGameMode::Deathmatch, true);
  EXPECT_THAT(std::vector(modes.begin(), modes.end()),
              ElementsAre(EGameMode::Deathmatch, EGameMode::Polygon));
}

}  // namespace
}  // namespace ringfall::services
