#include "core/profile/shared_data.h"
#include "game/modes/results/battle_results_view.h"
#include "game/modes/round/game_round.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/scenes.h"
#include "liveops/counters/game_statistic_storage.h"
#include "lobby/match_start/start_mode_game.h"
#include "services/network/connection/connector.h"
#include "testing/match_test.h"

namespace ringfall {
namespace {

using drive::Driver;

// For a match without kills.
constexpr int kReward = 60;

std::string ShownMessage(Driver& driver) {
  driver.WaitVisible("MessageBox");
  return Scenes::Current().FindObject("MessageBox")->Child("Message").Require<Text>().GetText();
}

int HumansInRoom(Driver& driver) {
  return std::ranges::count_if(driver.State()["characters"].Items(),
                               [](const Json& each) { return !each["bot"].AsBool(); });
}

TEST(MatchEndings, TheRewardIsPaidOnceAndDoubledOnceWhateverIsPressed) {
  Driver driver(DeathmatchOptions(5));
  driver.WaitVisible("PlayAgain");
  EXPECT_EQ(SoftCurrency(driver), kReward);

  const auto& view = Scenes::Current().Require<game::BattleResultsView>();
  driver.Tap("Results/Person");
  driver.Tap("DoubleReward");
  driver.WaitUntil([&] { return driver.IsPressable("VideoClose"); }, "the video to end");
  driver.Tap("VideoClose");
  driver.WaitVisible("TakeReward");
  EXPECT_EQ(SoftCurrency(driver), kReward);
  for (const auto& button : {view.TakeRewardButton, view.TakeRewardButton, view.CloseButton,
                             view.CloseButton, view.OkButton, view.TakeRewardButton}) {
    button->OnClick();
  }
  driver.WaitScene("Base");

  driver.KillAndRestart();
  driver.WaitScene("Game");
  EXPECT_EQ(SoftCurrency(driver), 2 * kReward);
  EXPECT_EQ(driver.SceneContainer().Resolve<core::SharedData>()->GamesCount, 1);
  const auto statistics = driver.SceneContainer().Resolve<liveops::IGameStatisticStorage>();
  EXPECT_EQ(statistics->Get(liveops::EStatisticType::GameWin), 1);
}

TEST(MatchEndings, LeavingAsksFirstAndPaysNothing) {
  Driver driver(DeathmatchOptions(60));
  WaitUntilPlaying(driver);
  driver.Tap("Leave");
  driver.Tap("Buttons/Cancel");
  driver.Wait(2);
  EXPECT_FALSE(driver.State()["room"].IsNull());

  driver.Tap("Leave");
  driver.Tap("Buttons/Action");
  driver.Wait(0.5f);
  EXPECT_FALSE(driver.IsVisible("MessageBox"));
  driver.WaitScene("Base");
  EXPECT_EQ(SoftCurrency(driver), 0);
}

TEST(MatchEndings, TheResultsTakeThePlaceOfAnOpenQuestion) {
  Driver driver(DeathmatchOptions(6));
  WaitUntilPlaying(driver);
  driver.Tap("Leave");
  driver.WaitVisible("PlayAgain");
  EXPECT_FALSE(driver.IsVisible("MessageBox"));
}

TEST(MatchEndings, ALostConnectionLeadsToLoginWithTheWalletIntact) {
  Driver driver(DeathmatchOptions(10));
  driver.WaitVisible("PlayAgain");
  driver.Tap("PlayAgain");
  driver.WaitScene("Loading");
  WaitUntilPlaying(driver);

  driver.Pause(kPauseThatDisconnects);
  EXPECT_EQ(ShownMessage(driver), "The connection to the match was lost.");
  driver.Wait(10);
  EXPECT_FALSE(driver.State()["results"].AsBool());
  driver.Tap("Buttons/Cancel");
  driver.WaitScene("Login");
  driver.WaitScene("Base");
  EXPECT_EQ(SoftCurrency(driver), kReward);
}

TEST(MatchEndings, AFailedSetUpLeadsToLogin) {
  Driver driver(DeathmatchOptions(60));
  driver.ExpectError("Exception. Return to lobby. Message: ");
  Resources::Add("Jsons/DeathmatchStartWeapons", std::make_shared<TextAsset>("{}"));
  driver.WaitScene("Base");
  EXPECT_TRUE(driver.State()["room"].IsNull());
}

TEST(MatchEndings, FriendsFinishTogetherAndMeetAgain) {
  drive::Party party;
  Driver ann(party, DeathmatchOptions(20, 2));
  WaitUntilPlaying(ann);
  ann.Wait(4);
  Driver bob(party, DeathmatchOptions(20, 2));
  WaitUntilPlaying(bob);
  bob.Wait(1);
  const auto timeLeft = [](Driver& driver) {
    return driver.SceneContainer().Resolve<game::IGameRoundController>()->GetTimePassed();
  };
  EXPECT_NEAR(timeLeft(ann), timeLeft(bob), 0.2f);

  for (Driver* driver : {&ann, &bob}) {
    driver->WaitVisible("PlayAgain", 20);
    EXPECT_EQ(SoftCurrency(*driver), kReward);
  }
  for (Driver* driver : {&ann, &bob}) {
    driver->Tap("PlayAgain");
    driver->WaitScene("Loading");
    WaitUntilPlaying(*driver);
  }
  EXPECT_EQ(HumansInRoom(ann), 2);
  EXPECT_EQ(HumansInRoom(bob), 2);
}

TEST(MatchStart, IgnoresASecondRequestAndFailsOutsideTheLobby) {
  Driver driver;
  const auto start = [&](EGameMode mode) {
    driver.SceneContainer().Resolve<lobby::IStartModeGameController>()->StartGame(mode);
  };
  driver.WaitScene("Base");
  driver.SceneContainer().Resolve<services::INetworkConnector>()->Disconnect();
  start(EGameMode::Deathmatch);
  EXPECT_TRUE(ShownMessage(driver).starts_with("Could not join a match."));
  driver.Tap("Buttons/Cancel");
  driver.WaitScene("Login");

  driver.WaitScene("Base");
  start(EGameMode::Deathmatch);
  start(EGameMode::Survival);
  driver.WaitScene("Game");
  EXPECT_EQ(driver.State()["room"]["mode"].AsString(), "Deathmatch");
}

}  // namespace
}  // namespace ringfall
