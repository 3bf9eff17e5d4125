/*
 * Plays real games in one party beside a relay client that the test drives by hand, and checks
 * that their matches go on and end. The fixture starts two games, then takes the client through
 * login and into their room by name. The first test queues malformed messages as closures, sends
 * them a few a frame, cuts the client's line and compares what the two games hold. The second
 * quits both games so that the client becomes master, then starts a third game to hear it. The
 * client is outside the games' own loops, so the test must update it as well as step a game.
 */
#include <chrono>
#include <limits>
#include <list>

#include "app/private_server.h"
#include "core/navigation/scene_navigation.h"
#include "drive/autoplay.h"
#include "drive/state_report.h"
#include "drive/thumbs.h"
#include "game/bots/bot_match.h"
#include "game/characters/network/rpc_names.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/characters/weapons/weapons_container_builder.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/room_countdown.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/support/clock.h"
#include "kestrel/support/log.h"
#include "relay/client/client.h"
#include "services/network/connection/connector.h"
#include "services/network/connection/relay_settings.h"
#include "services/network/events/event_system.h"
#include "services/network/records/record_values.h"
#include "services/network/relay_client.h"
#include "services/network/rooms/room_keys.h"
#include "testing/match_test.h"

namespace ringfall {
namespace {

using drive::Driver;
using relay::Value;
using services::ENetworkEvents;
namespace Room = services::NetworkProperties::Room;

// Both the length of the fixture's matches and the longest wait for their results. The second test
// sets a length of its own for the game it starts.
constexpr float kMatchSeconds = 60;
// Messages a frame, well below what the server allows.
constexpr int kPace = 8;

// A member of the room that speaks the relay's protocol as it likes, not as the game does.
class Intruder final : public relay::IClientListener {
 public:
  // The client keeps a reference to this object as its listener, and its log callback captures
  // this, so an Intruder has to stay where it was built; the fixture constructs it in place.
  Intruder(relay::INetwork& network, const relay::Address& server,
           const services::RelaySettings& settings, const std::string& nickname)
      : _client(network, server, *this,
                [this](relay::ELogLevel, const std::string& line) { Logged += line + '\n'; }) {
    _client.Configure({.AppId = settings.AppId, .AppVersion = settings.Version});
    _client.SetNickname(nickname);
  }

  relay::Client& Client() { return _client; }
  void OnDisconnected(relay::EDisconnectCause cause) override { Cause = cause; }

  // Of the last connection that ended.

  std::optional<relay::EDisconnectCause> Cause;
  // Lines of all log levels, since the callback drops the level. Send prints them when the client
  // is no longer in the room.
  std::string Logged;

 private:
  // Declared last, so it is built after Cause and Logged and destroyed before them: its callbacks
  // write to both.
  relay::Client _client;
};

// Of all kinds, with the identities of the others and of nobody.
std::vector<Value> BadValues(const std::vector<int>& identities) {
  // Finite, so a check for infinity lets it through, yet doubling or squaring it as a float
  // overflows.
  constexpr float kHuge = std::numeric_limits<float>::max();
  constexpr int kMost = std::numeric_limits<int>::max();
  const glm::vec3 far(kHuge, -kHuge, kHuge);
  // 25 fixed values: wrong types, limits of int and float, 1e300 that fits a double but no float,
  // empty and overlong ones, and records of the game's own types with impossible contents.
  std::vector<Value> values{nullptr,
                            true,
                            0,
                            -1,
                            kMost,
                            std::numeric_limits<int>::min(),
                            kHuge,
                            -kHuge,
                            1e300,
                            "",
                            "nan",
                            "inf",
                            "../../Icons/Fire",
                            "AK47&99999&-5;x:1!2",
                            std::string(4000, 'x'),
                            glm::vec2(kHuge, -kHuge),
                            far,
                            std::vector<int>{},
                            std::vector<int>{-1, kMost, 0},
                            relay::Table{},
                            relay::Table{{{0, far}, {1, "nothing"}, {2, kMost}, {3, -kHuge}}},
                            relay::Record{'B', {1, 2, 3}},
                            relay::RecordArray{'A', {{}}},
                            services::ToNetworkValue(services::RelayUpdateBotData{kMost, -5, far}),
                            services::ToNetworkValue(std::vector<services::RelayStartBotData>{
                                {.Id = -7}, {.Id = kMost}})};
  // Each identity adds six values, so the four made-up ones in Identities alone bring the list
  // from 25 to 49.
  for (const int identity : identities) {
    values.push_back(identity);
    values.push_back(std::vector<int>{identity, identity});
    values.push_back(relay::Table{{{0, identity}, {1, far}, {2, "AK47"}, {3, identity}}});
    // The right record type, but contradictory: the bot is its own killer and its own assistant.
    values.push_back(services::ToNetworkValue(services::RelayDieBotData{
        .Id = identity, .KillerId = identity, .WeaponId = kMost, .AssistsId = {identity}}));
    values.push_back(services::ToNetworkValue(
        services::RelayAiMoveBotData{.Id = identity, .TargetPosition = far}));
    values.push_back(services::ToNetworkValue(services::RelayBoolBotData{identity, true}));
  }
  return values;
}

// Two whole games play a Deathmatch with bots, while an intruder who took the first one's name
// sends nonsense through every way into a game; they play on and finish. Warnings are fine; an
// error in either game's log fails the test.
class HostileMember : public testing::Test {
 protected:
  HostileMember() {
    // The games start one after the other, and the second only once the first is playing. The
    // intruder comes last, because it needs the name of the room and the nickname of a player in
    // it.
    WaitUntilPlaying(_ann.emplace(_party, Options(1)));
    WaitUntilPlaying(_bob.emplace(_party, Options(2)));
    // The result is dropped: the second game ran last, and the relay asked for below has to be
    // that of the first.
    _ann->Engine();
    _roomName = services::Relay().Room()->Name();
    const auto settings = services::RelaySettings::LoadFrom(services::kRelayConfigPath);
    // A line of the intruder's own, so that cutting it later leaves the connections of the games
    // alone.
    _line.emplace(_party.Server().Network());
    _intruder.emplace(*_line, services::Relay().ServerAddress(), settings,
                      PlayerOf(*_ann)->Nickname());
    // Has to be the last step: it steps _ann and uses both _roomName and _intruder.
    Enter();
  }

  static app::GameOptions Options(int seed) {
    app::GameOptions options = DeathmatchOptions(kMatchSeconds, 5);
    options.Engine.Seed = seed;
    return options;
  }

  relay::Client& Intruding() { return _intruder->Client(); }

  // The only place in the fixture that updates the client. A plain _ann->Wait() does not, so the
  // client handles nothing during it.
  void Frame() {
    _ann->Step();
    Intruding().Update();
  }

  // The condition is tested before the first frame, so one that already holds costs none.
  // Otherwise 601 frames run, 0 to 600, before the throw. An exception also works in the fixture's
  // constructor, where gtest's fatal assertions cannot be used.
  void Until(const std::function<bool()>& isDone, std::string_view what) {
    for (int frame = 0; !isDone(); ++frame) {
      if (frame > 600) {
        throw Error("The intruder timed out waiting for {}", what);
      }
      Frame();
    }
  }

  // Each request is made only once the state that the one before leads to is reached.
  void Enter() {
    using enum relay::EClientState;
    Intruding().ConnectToNameServer();
    Until([&] { return Intruding().State() == ConnectedToNameServer; }, "the name server");
    // The list of regions is read after the name server has been reached, and front() needs at
    // least one entry in it.
    Intruding().ConnectToRegion(Intruding().Regions().front().Code);
    Until([&] { return Intruding().State() == ConnectedToMaster; }, "the region");
    Intruding().JoinLobby(services::kLobbyName);
    Until([&] { return Intruding().State() == JoinedLobby; }, "the lobby");
    Intruding().JoinRoom(_roomName);
    Until([&] { return Intruding().State() == Joined; }, "the room");
  }

  // Sends each in turn, a few a frame.
  void Send(const std::vector<std::function<void()>>& messages) {
    // The state is checked before each message, so a failure gives the index at which the client
    // was found outside the room. The message that caused it may lie a batch or more earlier.
    for (size_t index = 0; index < messages.size(); ++index) {
      ASSERT_EQ(Intruding().State(), relay::EClientState::Joined)
          << "message " << index << ": " << _intruder->Logged;
      messages[index]();
      // With kPace at 8 a frame follows messages 7, 15, 23 and so on. Twenty messages take three
      // frames, the last of them from the call after the loop.
      if (index % kPace == kPace - 1) {
        Frame();
      }
    }
    Frame();
  }

  // The real players' numbers, their characters' ids, and some that nobody has.
  std::vector<int> Identities() {
    // Numbers are not made unique: one that is both a player's and a character's appears twice,
    // which only adds messages. The first test asks again before its second batch, as the
    // characters may have changed by then.
    std::vector<int> identities{0, 9, 999, -3};
    for (const relay::Player& player : Intruding().Room()->Players()) {
      identities.push_back(player.Number);
    }
    for (const auto& character : ServiceOf<game::ICharactersStorage>(*_ann)->GetCharacters()) {
      identities.push_back(character->Id());
    }
    return identities;
  }

  // Entries read like "3 false" for a human with the id 3. In a multiset a character that is
  // stored twice counts twice, so the size shows duplicates too.
  std::multiset<std::string> Cast(Driver& game) {
    std::multiset<std::string> cast;
    for (const auto& character : ServiceOf<game::ICharactersStorage>(game)->GetCharacters()) {
      cast.insert(fmt::format("{} {}", character->Id(), character->IsBot()));
    }
    return cast;
  }

  std::set<int> Humans(Driver& game) {
    std::set<int> humans;
    for (const auto& character : ServiceOf<game::ICharactersStorage>(game)->GetCharacters()) {
      if (!character->IsBot()) {
        humans.insert(character->Id());
      }
    }
    return humans;
  }

  // The order matters for destruction, which runs backwards: the intruder goes before the line it
  // was given, and the line and the games go before the party they were built on.
  drive::Party _party;
  std::optional<Driver> _ann;
  std::optional<Driver> _bob;
  std::string _roomName;
  std::optional<relay::MemoryLine> _line;
  std::optional<Intruder> _intruder;
};

TEST_F(HostileMember, SendsNonsenseEverywhereAndTheOthersPlayOn) {
  // Taken before the first message, as the measure for the cast at the end.
  const auto cast = Cast(*_ann);
  // What describes the match is the master's: the server tells every member so.
  EXPECT_FALSE(Intruding().SetRoomProperties({{Room::GameMode, 5}}));
  // Unlike the game mode, this key is accepted from a member who is not the master, so the
  // nonsense in it does get into the room.
  EXPECT_TRUE(Intruding().SetRoomProperties({{Room::RoomIsClosed, std::string("x")}}));
  const std::vector<Value> values = BadValues(Identities());
  std::vector<std::function<void()>> messages;
  std::vector<uint8_t> codes;
  // Both ranges include their last code and follow the order of the enum: an event added between
  // the ends is covered, one added outside has to be listed here. A range may not end at 255,
  // where the uint8_t would wrap and the loop never stop.
  for (uint8_t code = ENetworkEvents::BotList; code <= ENetworkEvents::BotChangeShotAvailable;
       ++code) {
    codes.push_back(code);
  }
  for (uint8_t code = ENetworkEvents::TakeDropItem; code <= ENetworkEvents::RemoveInnerItem;
       ++code) {
    codes.push_back(code);
  }
  codes.push_back(ENetworkEvents::BarrelExplosion);
  // Each code goes out with each value: ten codes and 49 values would make 490 messages. The
  // closures copy both, because they run later, in Send.
  for (const uint8_t code : codes) {
    for (const Value& value : values) {
      messages.emplace_back(
          [=, this] { Intruding().RaiseEvent(code, value, relay::EReceivers::Others); });
    }
  }
  using game::StatisticContainer;
  const std::string playerKeys[] = {StatisticContainer::KillsKey,
                                    StatisticContainer::DeathsKey,
                                    StatisticContainer::AssistsKey,
                                    StatisticContainer::InternalDangerKey,
                                    StatisticContainer::PublicDangerKey,
                                    game::WeaponsContainerBuilder::WeaponsPropName,
                                    game::WeaponsContainerBuilder::CurrentWeaponPropName};
  // GameMode is tried again with all kinds of values. The results are not looked at here, since
  // the server may refuse them.
  const std::string roomKeys[] = {Room::RoomName,           Room::MapKey, Room::GameMode,
                                  Room::GamePropertySetted, Room::ELO,    Room::ABTestTimeGroupId};
  for (const Value& value : values) {
    for (const std::string& key : playerKeys) {
      messages.emplace_back([=, this] { Intruding().SetLocalPlayerProperties({{key, value}}); });
    }
    // The server turns out whoever lists a long text in the lobby.
    const auto* text = value.TryAs<std::string>();
    // TryAs gives null for a value that is not text, and such values go through. Of the texts only
    // the one of 4,000 letters is held back.
    for (const std::string& key : roomKeys) {
      if (!text || text->size() < 100) {
        messages.emplace_back([=, this] { Intruding().SetRoomProperties({{key, value}}); });
      }
    }
  }
  Send(messages);
  _ann->Wait(1);

  // A player's object of its own, then its stream and its calls.
  messages.clear();
  // Queued, while the real object below is created at once, because the later messages need its
  // id. So these three names reach the server after it.
  for (const char* name : {"Characters/Players/../Players/Pilot", "Characters/Nothing", ""}) {
    messages.emplace_back([=, this] { Intruding().CreateObject({name}); });
  }
  const std::optional<relay::ObjectId> object =
      Intruding().CreateObject({"Characters/Players/Pilot", {0, 1, 0}});
  ASSERT_TRUE(object);
  const glm::vec3 far(std::numeric_limits<float>::max());
  // The full states share one shape: a number, then a vec3, a vec2 and two vec3. The others are
  // empty, too short, or start with text. The one at 1e7 is finite in every part but very far off.
  const std::vector<relay::Values> states = {
      {},
      {100},
      {-100, far, glm::vec2(far), far, far},
      {std::numeric_limits<int>::max(), far, glm::vec2(0), far, far},
      {100, glm::vec3(0), glm::vec2(0), glm::vec3(1e7f, 0, 0), glm::vec3(0)},
      {"100", far, far, far, far},
  };
  // Six states by three yaws make 18 messages. At -1e30 the gaps between floats are far wider than
  // 360, so a loop that added full turns would never get on.
  for (const relay::Values& state : states) {
    for (const float yaw : {0.f, std::numeric_limits<float>::max(), -1e30f}) {
      messages.emplace_back([=, this] { Intruding().SendState(*object, {yaw, state}); });
    }
  }
  // Nine messages for each value: one state, and four methods called with one argument and with
  // six. 49 values would make 441.
  for (const Value& value : values) {
    messages.emplace_back([=, this] { Intruding().SendState(*object, {0, {value}}); });
    for (const char* method : {game::RpcOnWeaponShotName, game::RpcOnPlayerReloadName,
                               game::RpcOnPlayerDieName, game::RpcOnPlayerSpawnName}) {
      messages.emplace_back(
          [=, this] { Intruding().Call(*object, method, {value}, relay::EReceivers::Others); });
      messages.emplace_back([=, this] {
        Intruding().Call(*object, method, {value, value, value, value, value, value},
                         relay::EReceivers::Others);
      });
    }
  }
  // Well formed, but impossible.
  for (const int number : Identities()) {
    messages.emplace_back([=, this] {
      Intruding().Call(*object, game::RpcOnPlayerDieName,
                       {-1, 999, number, number, number, std::vector<int>{number}, 1e300},
                       relay::EReceivers::Others);
    });
    messages.emplace_back([=, this] {
      Intruding().Call(*object, game::RpcOnWeaponShotName, {far, glm::vec3(0), 1e300},
                       relay::EReceivers::Others);
    });
  }
  Send(messages);

  // Last, the intruder's connection is lost, and it goes the way of any lost player.
  _line->Cut();
  // The client learns of the cut in its update, which sets Cause.
  Frame();
  EXPECT_EQ(_intruder->Cause, relay::EDisconnectCause::Lost);

  // The mode was among the keys sent with nonsense, so this shows that none of it took hold.
  EXPECT_EQ(_bob->State()["room"]["mode"].AsString(), "Deathmatch");
  // The bots make room for a new player and fill it again once it is gone.
  _ann->Wait(3);
  // Both games must agree on the humans, and the two of them must be the only ones left. Casts are
  // compared by size alone, as a bot that fills a place again need not have the old id.
  for (Driver* game : {&*_ann, &*_bob}) {
    EXPECT_EQ(Humans(*game), Humans(*_ann)) << "before: " << fmt::to_string(fmt::join(cast, ", "));
    EXPECT_EQ(Humans(*game).size(), 2u);
    EXPECT_EQ(Cast(*game).size(), cast.size());
  }
  drive::Autoplay(*_bob);
  for (Driver* game : {&*_ann, &*_bob}) {
    game->WaitUntil([&] { return drive::AreResultsOpen(game->SceneContainer()); }, "the results",
                    kMatchSeconds);
  }
}

// Once the others have gone, the intruder is the room's master. It tells a game that joins of a
// start of the match that no clock can have shown, and of 5,000 bots. The game copies no more bots
// than its room has places, keeps its pace, and ends its match within the match's length.
TEST_F(HostileMember, AsMasterTellsAJoinerOfAStartFarAheadAndOfFiveThousandBots) {
  constexpr int kToldBots = 5000;
  // 5,000 bots at 16 a frame take 313 frames, the last with only 8.
  constexpr int kBotsPerFrame = 16;
  constexpr int kPlaces = 16;
  // Limits the peak during the flood, at twice the places; the settled number of bots is checked
  // against kPlaces.
  constexpr int kMostCharacters = 32;
  constexpr float kRound = 60;
  // Shorter than the round, so the match is still on when the wait ends. The kPace below hides the
  // file's own and is a time, not a number of messages.
  constexpr float kWait = 40;
  // Wall seconds from the game's start to the end of that wait.
  constexpr double kPace = 80;
  // From here on _ann is empty, so Frame and Until may not be used in this test.
  for (std::optional<Driver>* game : {&_bob, &_ann}) {
    (*game)->Quit();
    game->reset();
  }

  // Started before the game is built, so its launch counts towards the 80 seconds.
  const auto launched = std::chrono::steady_clock::now();
  const auto wall = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
  };
  Driver cat(_party, DeathmatchOptions(kRound, kPlaces));
  struct Refusals final : Listener {
    int Count = 0;
  } refusals;
  cat.Engine();
  Log::Current().OnMessage.Add(&refusals, [&](ELogLevel, std::string_view message) {
    refusals.Count += message.find("more bots than") != message.npos;
  });

  int told = 0;
  int characters = 0;
  std::optional<double> playing;
  float timeLeft = 0;
  // The scene's name is tested first, so the container and the controls are asked only once the
  // match's scene is active.
  const auto isPlaying = [&] {
    return Scenes::Current().ActiveName() == "Game" &&
           !cat.SceneContainer().Resolve<core::INavigation>()->HasPendingLoad() &&
           drive::Thumbs(cat).HaveControl();
  };
  // Game seconds, or wall seconds while the game is to keep its pace.
  const auto until = [&](const std::function<bool()>& isDone, std::string_view what,
                         double deadline, bool isPaced) {
    // A paced deadline counts from the launch, not from this call, so the three paced waits share
    // one budget of 80 seconds. An unpaced one is a time on the game's clock.
    while (!isDone()) {
      if ((isPaced ? wall() : Clock::Current().Seconds()) > deadline) {
        throw Error(
            "Timed out waiting for {}, {:.1f} s after the game's start, {:.1f} game "
            "seconds in the match, with {} characters and {} bots told of",
            what, wall(), playing ? Clock::Current().Seconds() - *playing : 0, characters, told);
      }
      cat.Step();
      Intruding().Update();
      // Events go to the others in the room, so nothing is told before the joiner is there to hear
      // it.
      if (Intruding().IsMaster() && Intruding().Room()->Players().size() > 1) {
        // told outlives the call, so the next wait goes on where this one stopped, and each bot
        // gets an id of its own.
        for (const int end = std::min(told + kBotsPerFrame, kToldBots); told < end; ++told) {
          Intruding().RaiseEvent(ENetworkEvents::AddBot, game::IBot::kMinId + told,
                                 relay::EReceivers::Others);
        }
      }
      cat.Engine();
      if (isPlaying()) {
        // The highest values of any frame are kept, so a short peak between two waits is caught as
        // well.
        characters =
            std::max(characters, ServiceOf<game::ICharactersStorage>(cat)->CharactersCount());
        timeLeft = std::max(timeLeft, ServiceOf<game::IGameRoundController>(cat)->GetTimePassed());
      }
    }
  };
  until([&] { return Intruding().IsMaster(); }, "the intruder to be master", kPace, true);
  // Sent once the intruder is master, since a member's change to the match is refused, as the
  // first test shows with the mode. 3e38 is still a finite float, just below the largest.
  EXPECT_TRUE(Intruding().SetRoomProperties(
      {{Room::RoomRoundStartTime, 3e38f}, {Room::RoomIsClosed, std::string("FALSE")}}));
  until(isPlaying, "the game to play", kPace, true);
  playing = Clock::Current().Seconds();
  // 40 seconds of the game's clock have to pass before 80 wall seconds since the launch are over,
  // so a game slowed down by the bots fails here.
  until([&] { return Clock::Current().Seconds() >= *playing + kWait; }, "the wait", kPace, true);
  fmt::print(
      "A wait of {} s in the match ended {:.1f} s after the game's start, with {} "
      "characters at most and {} bots told of.\n",
      kWait, wall(), characters, told);
  // Without the full number told, the limits below would prove little.
  EXPECT_EQ(told, kToldBots);
  EXPECT_LE(characters, kMostCharacters);
  EXPECT_EQ(BotsOf(cat).size(), size_t{kPlaces});
  // One warning for the whole flood, not one for each bot refused.
  EXPECT_EQ(refusals.Count, 1);

  // The start is looked for a while after the match's scene has been set up.
  const double end = *playing + kRound + game::RoomCountdown::DelayBeforeGetNetworkTime;
  // Measured on the game's clock, so a slow machine does not fail it.
  until([&] { return drive::AreResultsOpen(cat.SceneContainer()); }, "the match's end", end, false);
  EXPECT_LE(timeLeft, kRound);
}

}  // namespace
}  // namespace ringfall
