/*
 * Plays short matches through the driver and checks rules that show in a running game: who shares
 * a room, what a death, a round's end or an advert leaves behind, and how the survival zone and
 * latecomers behave. Helpers build the options, the driver presses buttons and moves game time on,
 * and results are read from the screen or from that player's own services. Where two players meet,
 * one party joins their drivers.
 */
#include "core/profile/shared_data.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/modes/death_area/death_area_controller.h"
#include "game/modes/round/game_round.h"
#include "kestrel/audio/audio_source.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/scenes.h"
#include "services/network/properties/network_properties.h"
#include "testing/survival_match.h"

namespace ringfall {
namespace {

using core::EConfigProperty;
using drive::Driver;
using namespace game;

TEST(MatchRules, ALaggingPlayerPlaysAloneAndMayStayAway) {
  drive::Party party;
  const app::GameOptions usual = DeathmatchOptions(60, 2);
  app::GameOptions lagging = usual;
  // A ping is never below zero, so a limit of -1 keeps Ann from online play whatever her
  // connection.
  lagging.Developer.ConfigOverrides[EConfigProperty::MaxPingForOnlinePlay] = -1;
  Driver ann(party, lagging);
  // The driver fails on errors that the game logs, so this one has to be announced before the
  // match starts.
  ann.ExpectError("High ping!");
  WaitUntilPlaying(ann);
  Driver bob(party, usual);
  WaitUntilPlaying(bob);
  EXPECT_NE(ann.State()["room"]["name"].AsString(), bob.State()["room"]["name"].AsString());

  ann.Pause(kPauseThatDisconnects);
  ann.Wait(1);
  EXPECT_FALSE(ann.IsVisible("MessageBox"));
}

TEST(MatchRules, EachDeathEndsAnAutomaticRunAndARespawnedPlayerCanStartAnother) {
  Driver driver(DeathmatchOptions(300));
  // Distance over the ground in one second. The player is looked up at each call, because the loop
  // goes on through deaths.
  const auto pace = [&] {
    const Vec3 start = PlayerOf(driver)->Position();
    driver.Wait(1);
    return Length(Flat(PlayerOf(driver)->Position() - start));
  };
  for (int life = 0; life < 3; ++life) {
    SCOPED_TRACE(life);
    WaitUntilPlaying(driver);
    // Nothing is pressed while the pace is measured, so a new life has to stand still here and run
    // by itself after the two taps.
    EXPECT_LT(pace(), 0.3f);
    driver.Tap("MoveStick");
    driver.Tap("MoveStick");
    EXPECT_GT(pace(), 3);
    Kill(*PlayerOf(driver));
    driver.Wait(1);
  }
}

TEST(MatchRules, TheLastSecondsBeepAndTheResultsAreQuiet) {
  Driver driver(DeathmatchOptions(16));
  WaitUntilPlaying(driver);
  const auto round = ServiceOf<IGameRoundController>(driver);
  const auto isHeard = [](const char* name) {
    const auto clip = Resources::Require<AudioClip>(std::string("Sounds/Game/") + name);
    return std::ranges::any_of(Scenes::Current().FindAll<AudioSource>(), [&](const auto& source) {
      return source->IsPlaying() && source->Clip() == clip;
    });
  };
  driver.WaitUntil([&] { return isHeard("OnePeep"); }, "the first beep", 16);
  // The value falls as the round goes on: it reads about 11 at the first beep and about 6 at the
  // double one, five seconds later.
  EXPECT_NEAR(round->GetTimePassed(), 11, 0.1f);
  driver.WaitUntil([&] { return isHeard("TwoPeep"); }, "the double beep", 16);
  EXPECT_NEAR(round->GetTimePassed(), 6, 0.1f);
  driver.WaitVisible("PlayAgain");
  driver.Wait(1);
  EXPECT_FALSE(isHeard("OnePeep") || isHeard("TwoPeep"));
}

TEST(MatchRules, SurvivalsResultsTakeThePlaceOfAnOpenQuestion) {
  Driver driver(SurvivalOptions(8));
  EnterSurvival(driver);
  JumpAndLand(driver);
  // Leave opens a question that stays unanswered while the player dies.
  driver.Tap("Leave");
  Kill(*PlayerOf(driver));
  driver.WaitVisible("PlayAgain", 8);
  EXPECT_FALSE(driver.IsVisible("MessageBox"));
}

TEST(MatchRules, OnlyAnAdvertThatIsWatchedToItsEndDoublesTheReward) {
  Driver driver(DeathmatchOptions(5));
  driver.WaitVisible("PlayAgain");
  // A new game holds no other coins, so the balance is the match's reward and doubling it gives
  // twice this number.
  const int reward = SoftCurrency(driver);
  ServiceOf<core::SharedData>(driver)->CountShowCustomVideo = 1000;
  driver.Tap("DoubleReward");
  driver.Wait(1);
  driver.Tap("SkipAdvert");
  driver.Wait(1);
  EXPECT_FALSE(driver.IsVisible("TakeReward"));

  driver.Tap("DoubleReward");
  driver.WaitVisible("TakeReward", 15);
  driver.Tap("TakeReward");
  EXPECT_EQ(SoftCurrency(driver), 2 * reward);
  EXPECT_FALSE(driver.IsVisible("DoubleReward"));
  EXPECT_EQ(ReportedEvents(driver, "video_ads_watch").size(), 2);
}

TEST(MatchRules, TheZoneShrinksInPlaceWhenItsCentreIsGarbled) {
  Driver driver(SurvivalOptions(4));
  SetZoneSteps(driver, 2, 1, {0.5f, 0.25f}, 0);
  EnterSurvival(driver);
  const auto zone = ServiceOf<IDeathAreaController>(driver);
  driver.WaitUntil([&] { return zone->Diameter() > 0; }, "the flight");
  const float first = zone->Diameter();
  const Vec3 centre = zone->Position();
  driver.WaitUntil([&] { return zone->Diameter() <= first / 2; }, "the first shrink");
  driver.Wait(0.3f);
  ServiceOf<services::INetworkProperties>(driver)->SetProperty(
      DeathAreaController::DeathAreaStepRunProperty, "nowhere");
  // The first step leaves half of the diameter, so a third is out of its reach: from 90, the first
  // wait ends at 45 and this one below 30, inside the second step.
  driver.WaitUntil([&] { return zone->Diameter() < first / 3; }, "the second shrink", 3);
  EXPECT_LT(Distance(zone->Position(), centre), 0.01f);
}

// The parameter is how long the wait still lasts when the latecomer asks for a match.
class SurvivalLatecomer : public testing::TestWithParam<float> {};

TEST_P(SurvivalLatecomer, FliesLandsAndCanBeHurt) {
  drive::Party party;
  app::GameOptions options = SurvivalOptions(6, 10);
  // The smallest parameter has Bob ask with 0.35 seconds left, so the room may not close ahead of
  // its wait.
  options.Developer.ConfigOverrides[EConfigProperty::RoomTimeToCloseSurvival] = 0;
  Driver ann(party, options), bob(party, options);
  bob.WaitScene("Base");
  EnterSurvival(ann);
  // She has waited through her intro, and he idles for a second before he asks.
  ann.Wait(10 - 2 - 1 - GetParam());
  // With a parameter of 2.7 the wait above lasts 10 - 2 - 1 - 2.7 = 4.3 seconds.
  EnterSurvival(bob);
  ASSERT_EQ(ann.State()["room"]["name"].AsString(), bob.State()["room"]["name"].AsString());

  ann.WaitVisible("AirdropButton");
  ProtectPlayer(ann);
  JumpAndLand(bob);
  EXPECT_LT(HeightOverGround(*PlayerOf(bob)), 1);
  EXPECT_EQ(AliveCount(bob), AliveCount(ann));
  const int id = PlayerOf(bob)->Id();
  const Vec3 place = PlayerOf(bob)->Position();
  bob.Wait(1);
  EXPECT_LT(Distance(CharacterOf(ann, id)->Position(), place), 2);
  EXPECT_TRUE(CharacterOf(ann, id)->Model()->IsLive());
  // Six with Bob counted: he takes a place in the room and adds no seventh character.
  EXPECT_EQ(ServiceOf<ICharactersStorage>(ann)->CharactersCount(), 6);
  const auto fists = ServiceOf<IWeaponDataProvider>(bob)->GetWeaponData("Fistattack");
  const int hp = PlayerOf(bob)->Model()->Hp();
  PlayerOf(bob)->AvatarHittingController()->MeleeHit({BotsOf(bob).front()->Id(), 10, fists});
  EXPECT_LT(PlayerOf(bob)->Model()->Hp(), hp);
}

INSTANTIATE_TEST_SUITE_P(SecondsLeft, SurvivalLatecomer, testing::Values(0.35f, 1.f, 2.7f));

}  // namespace
}  // namespace ringfall
