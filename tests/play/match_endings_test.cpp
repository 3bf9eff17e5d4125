/*
 * Plays whole matches through a driver up to each way they can end: time running out, leaving, a
 * lost connection, a full disk, a failed set-up, and quitting the game. A test usually starts a
 * short match, waits for a named element or scene, presses buttons, then checks three traces of
 * the ending: the scene that follows, the soft currency, and the finish reasons in the reported
 * battle_finish events. Restarting the driver separates what was stored from what was only in
 * memory. Two further tests cover friends sharing a room and the rules for starting a match.
 */
#include "core/profile/shared_data.h"
#include "game/bots/bot_match.h"
#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/modes/results/battle_results_view.h"
#include "game/modes/round/game_round.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/scenes.h"
#include "liveops/counters/game_statistic_storage.h"
#include "lobby/match_start/start_mode_game.h"
#include "services/network/connection/connector.h"
#include "testing/full_disk.h"
#include "testing/match_test.h"
#include "testing/survival_match.h"

namespace ringfall {
namespace {

using drive::Driver;

// For a match without kills.
constexpr int kReward = 60;

// The wait has to come first, because the object found in the current scene is used at once,
// without a check that it exists.
std::string ShownMessage(Driver& driver) {
  driver.WaitVisible("MessageBox");
  return Scenes::Current().FindObject("MessageBox")->Child("Message").Require<Text>().GetText();
}

using Reasons = std::vector<std::string>;

// Keeps the order of the reports. Callers compare the whole list, so an ending reported twice
// fails as surely as a wrong reason.
Reasons ReportedEndings(Driver& driver) {
  Reasons reasons;
  for (const Json& event : ReportedEvents(driver, "battle_finish")) {
    reasons.push_back(event["finish_reason"].AsString());
  }
  return reasons;
}

// Applies 1000 damage straight to the local character's model, with no shot fired. The killer
// named is the last character in the storage, so someone other than the player has to stand there.
void DieByABot(Driver& driver) {
  const auto characters = driver.SceneContainer().Resolve<game::ICharactersStorage>();
  characters->GetLocalCharacter()->Model()->TakeDamage(
      1000, game::EHitType::Normal, game::EDamageType::Weapon, game::EWeaponType::Rifle,
      driver.SceneContainer().Resolve<game::IWeaponDataProvider>()->GetWeaponData("AK47")->Id,
      characters->GetCharacters().back()->Id());
}

// Counts characters as this driver's own client sees them, so two clients in one match can be
// compared.
int HumansInRoom(Driver& driver) {
  return std::ranges::count_if(driver.State()["characters"].Items(),
                               [](const Json& each) { return !each["bot"].AsBool(); });
}

TEST(MatchEndings, TheRewardIsPaidOnceAndDoubledOnceWhateverIsPressed) {
  Driver driver(DeathmatchOptions(5));
  driver.WaitVisible("PlayAgain");
  EXPECT_EQ(SoftCurrency(driver), kReward);

  // The view belongs to the match scene, so its buttons must be used before the scene changes to
  // the base.
  const auto& view = Scenes::Current().Require<game::BattleResultsView>();
  driver.Tap("Results/Person");
  driver.Tap("DoubleReward");
  driver.WaitUntil([&] { return driver.IsPressable("VideoClose"); }, "the video to end");
  driver.Tap("VideoClose");
  driver.WaitVisible("TakeReward");
  // Watching the video to its end pays nothing yet: the wallet still holds 60 until the reward is
  // taken.
  EXPECT_EQ(SoftCurrency(driver), kReward);
  // Clicks the buttons directly, with no driver step between them, so all six land before the game
  // can move on. The list is built before the first click.
  for (const auto& button : {view.TakeRewardButton, view.TakeRewardButton, view.CloseButton,
                             view.CloseButton, view.OkButton, view.TakeRewardButton}) {
    button->OnClick();
  }
  driver.WaitScene("Base");

  // The game is killed rather than closed, so the checks below see only what had been stored by
  // then: 2 * 60 = 120 coins, one game and one win. The restarted game is already in a new match,
  // which must not raise those counts on entry.
  driver.KillAndRestart();
  driver.WaitScene("Game");
  EXPECT_EQ(SoftCurrency(driver), 2 * kReward);
  EXPECT_EQ(driver.SceneContainer().Resolve<core::SharedData>()->GamesCount, 1);
  const auto statistics = driver.SceneContainer().Resolve<liveops::IGameStatisticStorage>();
  EXPECT_EQ(statistics->Get(liveops::EStatisticType::GameWin), 1);
}

TEST(MatchEndings, EscapeClosesTheRewardVideoOnlyOnceItHasPlayed) {
  Driver driver(DeathmatchOptions(5));
  driver.WaitVisible("PlayAgain");
  driver.Tap("DoubleReward");
  driver.Wait(1);
  driver.PressKey(EKey::Escape);
  driver.Wait(1);
  // The first Escape comes a second into the video and must neither make it closable nor skip to
  // the reward.
  EXPECT_FALSE(driver.IsPressable("VideoClose") || driver.IsVisible("TakeReward"));
  driver.WaitUntil([&] { return driver.IsPressable("VideoClose"); }, "the video to end");
  driver.PressKey(EKey::Escape);
  driver.WaitVisible("TakeReward", 1);
  EXPECT_FALSE(driver.IsPressable("VideoClose"));
  EXPECT_EQ(driver.State()["scene"].AsString(), "Game") << "The key closed the results too";
}

TEST(MatchEndings, SurvivalsResultsKeepTheirButtonsInPlaceWhenTheRewardIsDoubled) {
  Driver driver(SurvivalOptions(8));
  EnterSurvival(driver);
  JumpAndLand(driver);
  Kill(*PlayerOf(driver));
  driver.WaitVisible("PlayAgain", 8);
  driver.Wait(0.5f);
  // The places are compared exactly further down, so they are read after half a second of rest,
  // both here and after the reward is taken.
  const Vec2 again = driver.PlaceOf("PlayAgain"), toBase = driver.PlaceOf("ToBase");
  ServiceOf<core::SharedData>(driver)->CountShowCustomVideo = 1000;
  driver.Tap("DoubleReward");
  driver.WaitVisible("TakeReward", 15);
  driver.Tap("TakeReward");
  driver.Wait(0.5f);
  // The layout check means something only once the doubling button has really gone.
  ASSERT_FALSE(driver.IsVisible("DoubleReward"));
  EXPECT_EQ(driver.PlaceOf("PlayAgain"), again);
  EXPECT_EQ(driver.PlaceOf("ToBase"), toBase);
}

TEST(MatchEndings, LeavingAsksFirstAndPaysNothing) {
  Driver driver(DeathmatchOptions(60));
  WaitUntilPlaying(driver);
  driver.Tap("Leave");
  driver.Tap("Buttons/Cancel");
  driver.Wait(2);
  // Cancelling keeps the player in the room. It must also report nothing, as the single "leave" at
  // the end shows.
  EXPECT_FALSE(driver.State()["room"].IsNull());

  driver.Tap("Leave");
  driver.Tap("Buttons/Action");
  driver.Wait(0.5f);
  EXPECT_FALSE(driver.IsVisible("MessageBox"));
  driver.WaitScene("Base");
  EXPECT_EQ(SoftCurrency(driver), 0);
  EXPECT_EQ(ReportedEndings(driver), Reasons{"leave"});
}

TEST(MatchEndings, TheResultsTakeThePlaceOfAnOpenQuestion) {
  Driver driver(DeathmatchOptions(6));
  WaitUntilPlaying(driver);
  // The question is left unanswered while the six-second match runs out beneath it.
  driver.Tap("Leave");
  driver.WaitVisible("PlayAgain");
  EXPECT_FALSE(driver.IsVisible("MessageBox"));
}

// A save that fails costs only what it held: the match still ends in its results, and the player
// learns it once however many saves fail after.
TEST(MatchEndings, OnAFullDiskTheResultsOpenAndThePlayerIsToldOnce) {
  Driver driver(DeathmatchOptions(5));
  WaitUntilPlaying(driver);
  {
    // Lives to the end of the block, so the restart after it happens outside its reach.
    const FullDisk full;
    driver.WaitVisible("PlayAgain");
    EXPECT_EQ(ShownMessage(driver), "Your progress could not be saved: the disk may be full.");
    driver.Tap("Buttons/Cancel");
    driver.Tap("ToBase");
    driver.WaitScene("Base");
    driver.Wait(1);
    // Going back to the base after the first message has been closed must not open a second one.
    EXPECT_FALSE(driver.IsVisible("MessageBox"));
  }
  driver.KillAndRestart();
  WaitUntilPlaying(driver);
  // The reward of 60 was never stored, so the restarted game does not have it.
  EXPECT_EQ(SoftCurrency(driver), 0);
}

TEST(MatchEndings, ALostConnectionLeadsToLoginWithTheWalletIntact) {
  Driver driver(DeathmatchOptions(10));
  driver.WaitVisible("PlayAgain");
  driver.Tap("PlayAgain");
  driver.WaitScene("Loading");
  WaitUntilPlaying(driver);

  driver.Pause(kPauseThatDisconnects);
  EXPECT_EQ(ShownMessage(driver), "The connection to the match was lost.");
  // As long as the whole match, so results that still opened by the match clock would have shown
  // by now.
  driver.Wait(10);
  EXPECT_FALSE(driver.State()["results"].AsBool());
  driver.Tap("Buttons/Cancel");
  driver.WaitScene("Login");
  driver.WaitScene("Base");
  EXPECT_EQ(SoftCurrency(driver), kReward);
  // The first match ended normally and paid the 60, the second was cut off and paid nothing. The
  // parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(ReportedEndings(driver), (Reasons{"normal", "disconnect"}));
}

// Before the landing the match countdown has no mode yet, but the room has.
TEST(MatchEndings, ALostConnectionBeforeTheLandingCountsTheSurvivalRoom) {
  app::GameOptions options = SurvivalOptions(8, 30);
  // The limit is set one below the length of the pause, so that the pause outlasts it.
  options.Developer.ConfigOverrides[core::EConfigProperty::DisconnectApplicationPauseTimeoutGame] =
      kPauseThatDisconnects - 1;
  Driver driver(options);
  EnterSurvival(driver);
  driver.Pause(kPauseThatDisconnects);
  EXPECT_EQ(ShownMessage(driver), "The connection to the match was lost.");
  const auto finishes = ReportedEvents(driver, "battle_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0]["finish_reason"].AsString(), "disconnect");
  // Seven bots and one player make up the eight of the options. The text is compared as a whole,
  // so the order of its keys counts too.
  EXPECT_EQ(finishes[0]["player_balance"].AsString(), R"({"count_bots":7,"count_players":1})");
}

TEST(MatchEndings, QuittingTheGameIsReported) {
  Driver driver(DeathmatchOptions(60));
  WaitUntilPlaying(driver);
  driver.Restart();
  // The list is read after the restart, so the report of the closed match has to outlive it.
  EXPECT_EQ(ReportedEndings(driver), Reasons{"close_game"});
}

// The parameter is the seconds since the death: the kill camera holds, fades out, then fades in.
class EndingAfterADeath : public testing::TestWithParam<float> {
 protected:
  static constexpr float kMatchSeconds = 15;

  EndingAfterADeath() { WaitUntilPlaying(_driver); }

  // Initialised before the constructor's body runs, so each test begins with the match already
  // playing.
  Driver _driver{DeathmatchOptions(kMatchSeconds, 2)};
};

INSTANTIATE_TEST_SUITE_P(KillCamera, EndingAfterADeath, testing::Values(0.5f, 3.5f, 6.2f));

TEST_P(EndingAfterADeath, TimeRunsOut) {
  const auto round = _driver.SceneContainer().Resolve<game::IGameRoundController>();
  // GetTimePassed serves here as the seconds left: with 14 left and a parameter of 3.5, the wait
  // is 10.5 and the death comes 3.5 seconds before the end.
  _driver.Wait(round->GetTimePassed() - GetParam());
  DieByABot(_driver);
  _driver.WaitVisible("PlayAgain");
  _driver.Tap("ToBase");
  _driver.WaitScene("Base", 10);
}

TEST_P(EndingAfterADeath, ThePlayerLeaves) {
  // The question is opened before the death and answered after it, so it has to stay usable while
  // the kill camera runs.
  _driver.Tap("Leave");
  DieByABot(_driver);
  _driver.Wait(GetParam());
  _driver.Tap("Buttons/Action");
  _driver.WaitScene("Base", 10);
}

TEST_P(EndingAfterADeath, TheConnectionIsLost) {
  DieByABot(_driver);
  _driver.Wait(GetParam());
  _driver.Pause(kPauseThatDisconnects);
  // Longer than the latest kill camera moment tested, so the message must still be there to close
  // once the camera is done.
  _driver.Wait(8);
  _driver.Tap("Buttons/Cancel");
  _driver.WaitScene("Base", 20);
}

TEST(MatchEndings, AFailedSetUpLeadsToLogin) {
  Driver driver(DeathmatchOptions(60));
  driver.ExpectError("Exception. Return to lobby. Message: ");
  // A table that reads but will not do; a damaged one halts the game instead.
  Resources::AddText("Jsons/DeathmatchStartWeapons", "{}");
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
  // Bob joined more than four seconds after Ann, so equal clocks show that both follow the room's
  // time and not their own start.
  EXPECT_NEAR(timeLeft(ann), timeLeft(bob), 0.2f);

  for (Driver* driver : {&ann, &bob}) {
    driver->WaitVisible("PlayAgain", 20);
    EXPECT_EQ(SoftCurrency(*driver), kReward);
  }
  // Ann is already playing again before Bob presses, so he has to find her new room. In separate
  // rooms each client would count one human instead of two.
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
  // Resolves the controller anew on each call, since the scene, and its container with it, changes
  // between the calls.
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
  // Asked with no wait after the first request, which must win: the room's mode stays Deathmatch.
  start(EGameMode::Survival);
  driver.WaitScene("Game");
  EXPECT_EQ(driver.State()["room"]["mode"].AsString(), "Deathmatch");
}

}  // namespace
}  // namespace ringfall
