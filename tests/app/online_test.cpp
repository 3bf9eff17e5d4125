/*
 * Runs whole games inside one process and steps them by hand, to check start-up, region choice,
 * matchmaking, room traffic and networked objects end to end. Start builds a game into a list,
 * ReachLobby steps until that game is in the lobby, and Matchmake takes it on into a room. Step
 * advances the running games together, so an answer from one reaches another only as later frames
 * pass. Get makes the asked game's engine the current one, and the calls to Relay that follow
 * depend on that. Most tests talk to an in-process PrivateServer; one uses real sockets and the
 * real clock.
 */
#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "app/game.h"
#include "app/private_server.h"
#include "core/profile/shared_data.h"
#include "infrastructures/bootstrapper.h"
#include "infrastructures/shared_container.h"
#include "kestrel/io/files.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"
#include "relay/transport/udp_network.h"
#include "services/network/connection/connector.h"
#include "services/network/events/event_system.h"
#include "services/network/objects/model_sync.h"
#include "services/network/objects/network_view.h"
#include "services/network/objects/object_creator.h"
#include "services/network/objects/object_event_provider.h"
#include "services/network/properties/player_properties.h"
#include "services/network/records/record_values.h"
#include "services/network/relay_client.h"
#include "services/network/rooms/matchmaking.h"
#include "services/network/rooms/matchmaking_rules.h"
#include "services/network/rooms/rooms_provider.h"
#include "testing/engine_test.h"

namespace ringfall::app {
namespace {

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kPuppetTemplate = "Characters/Players/Puppet";

// A network object with a stream, a remote call and its owner's properties.
class Puppet final : public Component {
 public:
  // The stream carries a single int: the first lambda supplies Hp for sending and the second
  // stores what arrives. The handler is in place before the view observes the sync. The last test
  // relies on this one-int shape when it feeds Read other values.
  void Wake() override {
    auto& sync = Object().Add<RelayModelSync>();
    sync.AddHandler({this, [this] { return Hp; }, [this](int hp, double) { Hp = hp; }});
    NetworkView::Of(Object()).Observe(sync);
    NetworkView::Of(Object()).AddRpcMethod("Say", this, &Puppet::Say);
    Object().Add<RelayPlayerProperties>();
  }

  // Keeps who called as well as what was said, so the same call leaves "me: hello" on the owner's
  // object and "other: hello" on a copy.
  void Say(const std::string& word, const NetworkMessageInfo& info) {
    Heard.push_back(fmt::format("{}: {}", info.SenderIsLocal ? "me" : "other", word));
  }

  int Hp = 0;
  std::vector<std::string> Heard;
};

// Whole games, stepped in turn.
class OnlineTest : public testing::Test, public Listener {
 protected:
  Game& Start(GameOptions options) {
    Game& game = _games.emplace_back(std::move(options));
    // Gathers the messages of the games in _log for later searching. An error-level message fails
    // the test at once, unless the test has set _errorsExpected beforehand.
    Log::Current().OnMessage.Add(this, [this](ELogLevel level, std::string_view message) {
      EXPECT_TRUE(level != ELogLevel::Error || _errorsExpected) << message;
      _log += message;
    });
    // Both names build the same component. The last test uses the first for a player's object and
    // the second for one made directly through Relay.
    for (const char* path : {kPuppetTemplate, "Characters/Bots/Puppet"}) {
      Template::Register(path, [](SceneObject& object) { object.Add<Puppet>(); });
    }
    game.Start();
    return game;
  }

  // Also makes the game's engine the current one.
  template <class Interface>
  std::shared_ptr<Interface> Get(Game& game) {
    // The switch outlasts this call. Code that touches a game's objects or Relay afterwards works
    // on whichever game was asked for last.
    game.Engine().MakeCurrent();
    return core::Bootstrapper::Instance().Shared().Container().Resolve<Interface>();
  }

  // Each pass gives each game one frame of 1/30 s, so Step(30) is one second of game time.
  void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      for (Game& game : _games) {
        game.Engine().Step(1.f / 30);
      }
    }
  }

  // How many frames it took.
  int ReachLobby(Game& game, std::chrono::milliseconds realFrame = {}) {
    // Gives up after 3000 frames, or 100 seconds of game time, and then fails the expectation
    // below. The other games are stepped too, since one of them may be the host. A non-zero
    // realFrame adds a real pause per frame, which traffic over real sockets needs.
    int frames = 0;
    for (; frames < 3000 && !Get<INetworkConnector>(game)->JoinedInLobby(); ++frames) {
      Step(1);
      std::this_thread::sleep_for(realFrame);
    }
    EXPECT_TRUE(Get<INetworkConnector>(game)->JoinedInLobby());
    return frames;
  }

  Game& StartInLobby(std::uint64_t seed) {
    Game& game = Start({.Engine{.Seed = seed}, .Private = _server});
    ReachLobby(game);
    Step(20);
    return game;
  }

  void Matchmake(Game& game) {
    const std::string filter = Get<IMatchmakingRules>(game)->GetSqlFilter(EGameMode::Survival, 8);
    // The C5 window reaches 250 to either side of the 1000 passed to JoinOrCreateRoom, so a room
    // made by one call fits the filter of the next.
    EXPECT_EQ(filter, "C4 = 'FALSE' AND C2 == 'Survival' AND C5 > 750 AND C5 < 1250 AND C7 = 0");
    Get<INetworkMatchmaking<EGameMode>>(game)->JoinOrCreateRoom("Island", 8, EGameMode::Survival,
                                                                filter, 1000, 0, nullptr);
    Step(5);
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(Get<INetworkConnector>(game)->JoinedInRoom());
    // Done only once the room is joined. Tests subscribe before calling Matchmake so that they
    // miss nothing delivered from here on.
    Get<INetworkConnector>(game)->SetMessageQueueRunningState(true);
  }

  TempFolder _folder;
  std::shared_ptr<PrivateServer> _server = std::make_shared<PrivateServer>();
  std::string _log;
  bool _errorsExpected = false;
  // A list, because tests hold references to earlier games while later ones are added. Declared
  // last so that the games are destroyed first, while _log and the server they use still exist.
  std::list<Game> _games;
};

TEST_F(OnlineTest, FirstStartChoosesARegionByPingAndTheSecondSkipsThePings) {
  const GameOptions options{.Engine{.DataFolder = _folder.Path()}, .Private = _server};
  _server->Network().SetFaults({.Delay = relay::Millis(100)});
  const int firstFrames = ReachLobby(Start(options));
  EXPECT_EQ(Get<core::SharedData>(_games.back())->PreferredRegion, CloudRegionCode::asia);
  // Ends the first game before the next one opens the same data folder.
  _games.clear();

  const int secondFrames = ReachLobby(Start(options));
  EXPECT_EQ(Get<core::SharedData>(_games.back())->PreferredRegion, CloudRegionCode::asia);
  // Three frames last 100 ms, the delay set above, so the second start must save at least 18
  // frames, or six such delays.
  EXPECT_LE(secondFrames, firstFrames - 6 * 3);
}

TEST_F(OnlineTest, KeepsTryingAndNamesTheAddressUntilTheServerAnswers) {
  _server->Network().SetFaults({.Loss = 1});
  Game& game = Start({.Private = _server});
  // Twenty seconds of game time without an answer. _errorsExpected stays false, so the message
  // about the silent address has to be logged below error level.
  Step(30 * 20);
  EXPECT_THAT(_log, HasSubstr("No answer in time from 127.0.0.1:"));
  _server->Network().SetFaults({});
  ReachLobby(game);
}

TEST_F(OnlineTest, WithNoServerOnThisMachineOneGameHostsForBoth) {
  relay::UdpNetwork network;
  // Port 0 lets the system pick an unused port, and both games then get that same address.
  const relay::Address free = network.Listen({{"127.0.0.1", 0}, 1})->LocalAddress();
  for (const char* player : {"first", "second"}) {
    const std::filesystem::path data = _folder.Path() / player;
    WriteFile(data / "settings.json", fmt::format(R"({{"NameServer":"{}"}})", free.ToString()));
    ReachLobby(Start({.Engine{.DeviceClock = Clock::Real(), .DataFolder = data}}),
               std::chrono::milliseconds(10));
    Step(20);
  }
  // The result is dropped on purpose: the call makes the first game current, so that Relay below
  // creates the room in its name.
  Get<INetworkConnector>(_games.front());
  Relay().CreateRoom({.InitialProperties{{"C6", "TRUE"}}, .LobbyKeys{"C6"}});
  for (int frame = 0; frame < 3000 && Get<INetworkRoomsProvider>(_games.back())->GetRooms().empty();
       ++frame) {
    Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // If the wait ran out, the list is empty and at(0) throws, which fails the test.
  EXPECT_EQ(Get<INetworkRoomsProvider>(_games.back())->GetRooms().at(0).RoomName, "#ROOM_NAME#");
}

TEST_F(OnlineTest, TwoGamesMeetInARoomAndExchangePropertiesEventsAndBotRecords) {
  Game& host = StartInLobby(1);
  Game& guest = StartInLobby(2);
  // The host goes first, finds no room and creates one, which makes it the master. The guest then
  // joins it through the same filter.
  Matchmake(host);
  Matchmake(guest);
  const auto roomName = Get<INetworkConnector>(host)->RoomName();
  EXPECT_EQ(Get<INetworkConnector>(guest)->RoomName(), roomName);

  NetworkValues received;
  const auto events = Get<INetworkEventSystem>(guest);
  // Plain and dictionary events arrive through separate notices but go into one list, a table
  // being reduced to its value under key 7.
  events->OnReciveEvent.Add(this, [&](uint8_t, const NetworkValue& content, int sender) {
    EXPECT_EQ(sender, events->MasterId());
    received.push_back(content);
  });
  events->OnReciveDictionaryEvent.Add(
      this, [&](uint8_t, const NetworkTable& table, int) { received.push_back(table.Get(7)); });
  // The guest is not the master, so this must send nothing. Otherwise a 1 would come back to the
  // guest and break the comparison with sent.
  events->MasterRaiseEvent(ENetworkEvents::AddBot, 1, ETargetGroup::All);

  const Vec3 place(10, 20, 30);
  NetworkValues sent{1001,
                     ToNetworkValue(RelayAiAimBotData{1001, 2}),
                     ToNetworkValue(std::vector(3, RelayUpdateBotData{1001, 80, place})),
                     ToNetworkValue(RelayAiMoveBotData{1001, place}),
                     ToNetworkValue(RelayAirdropBotData{1001, place, -place}),
                     ToNetworkValue(RelayBoolBotData{1001, true}),
                     ToNetworkValue(RelayDieBotData{.Id = 1001, .AssistsId{1, 2, 3}}),
                     ToNetworkValue(RelaySpawnBotData{1001, place}),
                     ToNetworkValue(std::vector(2, RelayStartBotData{1001, 3})),
                     ToNetworkValue(RelayStatBotData{1001, 1, 2, 3}),
                     ToNetworkValue(RelayWeaponBotData{1001, 4})};
  for (const NetworkValue& content : sent) {
    Get<INetworkEventSystem>(host)->MasterRaiseEvent(100, content, ETargetGroup::Others);
  }
  Get<INetworkEventSystem>(host)->RaiseEvent(150, NetworkTable{{7, place}}, ETargetGroup::Others);
  // The table event was raised last, so its value is expected last: the comparison covers order as
  // well as content.
  sent.push_back(place);
  Get<INetworkProperties>(host)->SetProperty("roomRoundStartTime", 12.5f);
  Step(3);

  EXPECT_EQ(received, sent);
  EXPECT_EQ(Get<INetworkProperties>(guest)->GetProperty("roomRoundStartTime"), 12.5f);

  // The match timers, the airplane, the zone and the loot are the master's to write; whether the
  // room is closed is anybody's.
  _errorsExpected = true;
  // The first key already holds 12.5 and barrels0 has no value yet, so the checks cover both
  // overwriting and creating a property.
  for (const char* key : {"roomRoundStartTime", "startAirplanePoint", "dropItems9", "barrels0"}) {
    Get<INetworkProperties>(guest)->SetProperty(key, 99.f);
  }
  Get<INetworkProperties>(guest)->SetProperty("C4", "TRUE");
  Step(3);
  EXPECT_EQ(Get<INetworkProperties>(host)->GetProperty("roomRoundStartTime"), 12.5f);
  EXPECT_TRUE(Get<INetworkProperties>(host)->GetProperty("barrels0").IsNull());
  EXPECT_EQ(Get<INetworkProperties>(host)->GetProperty("C4"), "TRUE");
  // A refused write must not cost the guest its place in the room.
  EXPECT_EQ(Get<INetworkConnector>(guest)->RoomName(), roomName);
  EXPECT_THAT(_log, HasSubstr("only the master may write that property"));
}

TEST_F(OnlineTest, ALateJoinerGetsACopyOfAPlayersObjectThatFollowsItsOwner) {
  Game& host = StartInLobby(1);
  Game& guest = StartInLobby(2);
  Matchmake(host);
  SceneObject& original =
      Get<INetworkObjectCreator>(host)->Instantiate(kPuppetTemplate, {1, 2, 3}, kNoRotation, 0);
  original.Require<RelayPlayerProperties>().SetProperty("kills", 3);
  // Matchmake and Get left the host current, so this object is the host's too. It must not be
  // announced as a player's object, which is why one copy is expected below.
  Relay().CreateObject({"Characters/Bots/Puppet"});

  std::vector<Handle<SceneObject>> copies;
  std::vector<int> goneOwners;
  const auto notices = Get<INetworkObjectEventProvider>(guest);
  notices->OnNetworkObjectCreated.Add(this, [&](const std::string& nickname, SceneObject& object) {
    EXPECT_EQ(nickname, Relay().Room()->FindPlayer(1)->Nickname);
    copies.emplace_back(object);
  });
  notices->OnNetworkOjectDestroyed.Add(
      this, [&](SceneObject&, int owner, bool) { goneOwners.push_back(owner); });
  Matchmake(guest);
  Step(1);
  ASSERT_EQ(copies.size(), 1u);
  // A handle rather than a reference, as the object is gone by the end and the handle then tests
  // false.
  const Handle<SceneObject> copy = copies[0];
  EXPECT_EQ(copy->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(copy->Require<RelayPlayerProperties>().GetProperty("kills"), 3);

  // The guest was current until now, and the lines below change the host's own object.
  host.Engine().MakeCurrent();
  original.Require<Puppet>().Hp = 75;
  original.SetEulerAngles({0, 120, 0});
  NetworkView::Of(original).RPC("Say", ERPCTargets::All, {"hello"});
  // A number does not fit Say's string parameter, so this call must be dropped on both sides: each
  // Heard list ends up with one entry.
  NetworkView::Of(original).RPC("Say", ERPCTargets::All, {42});
  Step(30);
  EXPECT_EQ(copy->Require<Puppet>().Hp, 75);
  EXPECT_NEAR(copy->EulerAngles().y, 120, 1);
  EXPECT_THAT(copy->Require<Puppet>().Heard, ElementsAre("other: hello"));
  EXPECT_THAT(original.Require<Puppet>().Heard, ElementsAre("me: hello"));
  // The handler takes exactly one int, so a float and a pair of ints are both refused.
  EXPECT_FALSE(copy->Require<RelayModelSync>().Read({1.f}, 0));
  EXPECT_FALSE(copy->Require<RelayModelSync>().Read({1, 2}, 0));

  Get<INetworkConnector>(host)->Disconnect();
  Step(3);
  EXPECT_THAT(goneOwners, ElementsAre(1));
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace ringfall::app
