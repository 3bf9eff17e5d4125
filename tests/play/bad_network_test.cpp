#include <list>

#include "app/private_server.h"
#include "drive/autoplay.h"
#include "drive/state_report.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/ui/text.h"
#include "lobby/match_start/start_mode_game.h"
#include "services/network/connection/connector.h"
#include "services/network/game_mode.h"
#include "testing/match_test.h"
#include "testing/survival_match.h"

namespace ringfall {
namespace {

using drive::Driver;

constexpr int kGames = 3;

bool AreResultsOpen(Driver& game) {
  return drive::AreResultsOpen(game.SceneContainer());
}

// Every game of a party plays a match of the mode on a network that loses a fifth of what it
// carries and takes 150 ms each way; the first plays by itself, the others stand and watch.
class PoorNetwork : public testing::TestWithParam<EGameMode> {
 protected:
  void JoinAll() {
    _party.Server().Network().SetFaults({.Loss = 0.2f, .Delay = relay::Millis(150)});
    for (int index = 0; index < kGames; ++index) {
      app::GameOptions options;
      if (GetParam() == EGameMode::Deathmatch) {
        options = DeathmatchOptions(30, 6);
      } else {
        options = SurvivalOptions(6, 25);
      }
      options.Engine.Seed = index + 1;
      Driver& game = _games.emplace_back(_party, options);
      if (GetParam() == EGameMode::Survival) {
        // The zone closes once all have landed.
        SetZoneSteps(game, 35, 5, {0.3f, 0.05f, 0}, 40);
        EnterSurvival(game);
      } else {
        WaitUntilPlaying(game);
      }
    }
  }

  drive::Party _party;
  std::list<Driver> _games;
};

INSTANTIATE_TEST_SUITE_P(Modes, PoorNetwork,
                         testing::Values(EGameMode::Deathmatch, EGameMode::Survival),
                         [](const auto& mode) { return std::string(EnumName(mode.param)); });

TEST_P(PoorNetwork, EveryGameReachesTheResults) {
  JoinAll();
  for (Driver& game : _games) {
    EXPECT_EQ(game.State()["room"]["name"].AsString(),
              _games.front().State()["room"]["name"].AsString());
  }
  drive::Autoplay(_games.front());
  for (Driver& game : _games) {
    game.WaitUntil([&] { return AreResultsOpen(game); }, "the results", 120);
    EXPECT_FALSE(game.IsVisible("MessageBox"));
  }
  for (Driver& game : _games) {
    game.Tap("ToBase");
    game.WaitScene("Base", 30);
  }
}

// The server dies while some games play and others are in the hub; once it is back, all return
// to the hub and can play again.
TEST(ServerDeath, EveryGameTellsAndComesBackWithTheServer) {
  drive::Party party;
  std::list<Driver> players;
  for (int index = 0; index < 2; ++index) {
    app::GameOptions options = DeathmatchOptions(60, 4);
    options.Engine.Seed = index + 1;
    WaitUntilPlaying(players.emplace_back(party, options));
  }
  app::GameOptions hubOptions;
  hubOptions.Engine.Seed = 9;
  Driver& idler = players.emplace_back(party, hubOptions);
  idler.WaitScene("Base");
  idler.WaitUntil(
      [&] {
        return idler.SceneContainer().Resolve<services::INetworkConnector>()->JoinedInLobby();
      },
      "the lobby");

  party.Server().Stop();
  for (auto player = players.begin(); player != std::prev(players.end()); ++player) {
    player->WaitVisible("MessageBox", 30);
    EXPECT_EQ(
        Scenes::Current().FindObject("MessageBox")->Child("Message").Require<Text>().GetText(),
        "The connection to the match was lost.");
    player->Tap("Buttons/Cancel");
  }
  players.front().Wait(30);
  // The hub's lamp: the battle button is locked while it connects.
  EXPECT_FALSE(idler.IsPressable("MainMenu/Battle"));
  party.Server().Start();
  for (Driver& player : players) {
    player.WaitUntil(
        [&] {
          if (player.IsPressable("Buttons/Cancel")) {
            player.Tap("Buttons/Cancel");
          }
          return Scenes::Current().ActiveName() == "Base" &&
                 player.SceneContainer().Resolve<services::INetworkConnector>()->JoinedInLobby();
        },
        "the lobby again", 60);
  }
  idler.Wait(1);
  EXPECT_TRUE(idler.IsPressable("MainMenu/Battle"));
  ServiceOf<lobby::IStartModeGameController>(idler)->StartGame(EGameMode::Deathmatch);
  WaitUntilPlaying(idler);
}

}  // namespace
}  // namespace ringfall
