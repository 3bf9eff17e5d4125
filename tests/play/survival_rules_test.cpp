/*
 * Checks the rules of a survival match: the flight and landing, the zone, and how the results are
 * scored and stored. LandAll takes a driver from the base to the moment when everybody stands on
 * the ground with the bots disarmed. From there Strike deals an exact amount of damage, which
 * decides who dies and when. Outcome comes last in a test, because it waits for the results, goes
 * back to the base and restarts the game to compare what was stored with what was shown. Two of
 * the zone tests need no match and work directly on the place finder and the table of steps.
 */
#include "core/profile/shared_data.h"
#include "core/providers/resource_provider.h"
#include "drive/autoplay.h"
#include "drive/thumbs.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/hud/kill_camera/kill_camera.h"
#include "game/inventory/items/item_data.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/loot/backpacks/drop_item_spawner.h"
#include "game/modes/airplane/airplane.h"
#include "game/modes/death_area/death_area.h"
#include "game/modes/death_area/finder_points.h"
#include "game/modes/death_area/steps.h"
#include "game/modes/round/game_round.h"
#include "game/modes/spawn_points/airplane_points.h"
#include "kestrel/render/camera.h"
#include "services/network/properties/network_properties.h"
#include "testing/survival_match.h"

namespace ringfall {
namespace {

using drive::Driver;
using namespace game;

// Expected for second and third place alike; the winning kill adds to it.
constexpr int kRewardWithoutKills = 100;
// Well above the least, to which a profile is raised when it is loaded.
constexpr int kRating = 1200;
// Metres; the sea is at 0.
constexpr float kDryLand = 0.3f;

// Through the rule that can switch damage off.
void Strike(Driver& driver, ICharacter& victim, const ICharacter& attacker, int damage) {
  // The attacker is passed by Id alone, so a test need not bring the two within reach of each
  // other.
  const auto fists = ServiceOf<IWeaponDataProvider>(driver)->GetWeaponData("Fistattack");
  victim.AvatarHittingController()->MeleeHit({attacker.Id(), damage, fists});
}

// The bots land, but find nothing to fight with.
void DisarmBots(Driver& driver) {
  // This reaches the bots that exist now, so it has to come after EnterSurvival and before they
  // land.
  for (const auto& bot : BotsOf(driver)) {
    bot->AvatarHittingController()->OnDropItemsArea.Clear();
  }
}

void LandAll(Driver& driver) {
  driver.WaitScene("Base");
  const auto profile = ServiceOf<core::SharedData>(driver);
  // Set in the base, before the match, so that the tests can state the result as a change from
  // 1200, such as +10 or -20.
  profile->PlayerDangerInternal = profile->PlayerDangerPublic = kRating;
  EnterSurvival(driver);
  DisarmBots(driver);
  JumpAndLand(driver);
  driver.WaitUntil(
      [&] {
        // A bot has landed when it is both visible and close to the ground; height alone would not
        // do for one that is still hidden.
        return std::ranges::all_of(BotsOf(driver), [](const auto& bot) {
          return bot->Model()->IsVisible() && HeightOverGround(*bot) < 0.3f;
        });
      },
      "the bots to land");
  driver.Wait(1);
}

// Leaves the results, and reads what a new run of the game finds.
struct Outcome {
  // The order matters. Place and ratings are read while the results are on screen, the event is
  // counted before the restart, and the profile is read after it.
  explicit Outcome(Driver& driver) {
    driver.WaitVisible("PlayAgain", 10);
    const core::SharedData& shown = *ServiceOf<core::SharedData>(driver);
    // The pair holds copies, since the data behind `shown` belongs to the run that KillAndRestart
    // ends.
    const std::pair ratings(shown.PlayerDangerInternal, shown.PlayerDangerPublic);
    Place = ShownPlace(driver);
    // Whatever else was about to end the match has its chance.
    driver.Wait(7);
    driver.Tap("ToBase");
    driver.WaitScene("Base");
    EXPECT_EQ(ReportedEvents(driver, "battle_finish").size(), 1);
    driver.KillAndRestart();
    driver.WaitScene("Base");
    const auto stored = ServiceOf<core::SharedData>(driver);
    EXPECT_EQ(std::pair(stored->PlayerDangerInternal, stored->PlayerDangerPublic), ratings);
    // Holds only for a profile that had played no match before this one.
    EXPECT_EQ(stored->GamesCount, 1);
    std::tie(InternalRating, PublicRating) = ratings;
    // This is the whole balance, and equals the reward because the profile began with nothing.
    Reward = SoftCurrency(driver);
  }

  int Place = 0, Reward = 0, InternalRating = 0, PublicRating = 0;
};

TEST(SurvivalLanding, NobodyIsHurtBeforeLandingAndTheParachuteCanBeSteered) {
  Driver driver(SurvivalOptions(2));
  EnterSurvival(driver);
  const auto player = PlayerOf(driver);
  const auto bot = BotsOf(driver).at(0);
  // Each strikes the other for 10. Called in the waiting area, in the air and on land, it must
  // give 100, 100 and then 90: the first two exchanges leave no trace, and the third counts once.
  const auto exchangeBlows = [&] {
    Strike(driver, *player, *bot, 10);
    Strike(driver, *bot, *player, 10);
    return std::pair(player->Model()->Hp(), bot->Model()->Hp());
  };
  EXPECT_EQ(exchangeBlows(), std::pair(100, 100));

  driver.WaitVisible("AirdropButton");
  EXPECT_NEAR(Distance(Camera::Main().Object().Position(),
                       ServiceOf<IAirplaneController>(driver)->Position()),
              40, 0.1);
  driver.Wait(3);
  driver.Tap("AirdropButton");
  driver.Wait(2);
  EXPECT_EQ(exchangeBlows(), std::pair(100, 100));

  const Vec3 start = player->Position();
  drive::Thumbs thumbs(driver);
  driver.WaitUntil(
      [&] {
        // The direction is from the point of the jump to the centre of the map. It is sent again
        // every frame, and stays the same because `start` does not change.
        thumbs.Walk(Flat(-start));
        return driver.IsVisible("JumpButton");
      },
      "the landing", 30);
  EXPECT_GT(Length(Flat(player->Position() - start)), 50);
  EXPECT_EQ(exchangeBlows(), std::pair(90, 90));
}

TEST(SurvivalLanding, ALootedAidKitHeals) {
  Driver driver(SurvivalOptions(2));
  LandAll(driver);
  const auto player = PlayerOf(driver);
  // Leaves 40 of 100 hit points, which is why the wait below looks for more than 40.
  Strike(driver, *player, *BotsOf(driver).at(0), 60);
  EXPECT_FALSE(driver.IsVisible("AidKitButton"));
  ServiceOf<IDropItemSpawner>(driver)->CreateAndSpawnDropItem(
      player->Position() + kUp,
      fmt::format("MEDIUM_AID_KIT&{}&1", static_cast<int>(EInventoryItemType::AidKit)));
  driver.WaitVisible("AidKitButton", 5);
  driver.Wait(1);
  driver.Tap("AidKitButton");
  driver.WaitUntil([&] { return player->Model()->Hp() > 40; }, "the kit to heal", 10);
  EXPECT_FALSE(driver.IsVisible("AidKitButton"));
}

TEST(SurvivalLanding, TheDropButtonWorksWhenTheAreaIsReachedDuringTheFade) {
  Driver driver(SurvivalOptions(2));
  EnterSurvival(driver);
  const auto round = ServiceOf<IGameRoundController>(driver);
  driver.WaitUntil([&] { return round->RoundInProgress(); }, "the flight");
  // The pause begins with the flight, so the drop area is reached with no frames played in
  // between. The short waits that follow leave no time for a button that comes late.
  driver.Pause(8);
  driver.WaitVisible("AirdropButton", 0.5f);
  driver.Wait(2);
  driver.Tap("AirdropButton");
  driver.WaitVisible("MoveStick", 0.5f);
}

TEST(SurvivalLanding, APauseThatSkipsTheFlightStillEndsOnLand) {
  // One pause begins when the flight has hardly started, the other well into it. Each gets a match
  // of its own.
  for (const float secondsAboard : {0.3f, 10.f}) {
    Driver driver(SurvivalOptions(3));
    EnterSurvival(driver);
    // A fixed start keeps the route from depending on chance. It is set before the round begins.
    ServiceOf<services::INetworkProperties>(driver)->SetProperty("startAirplanePoint", 7);
    const auto round = ServiceOf<IGameRoundController>(driver);
    driver.WaitUntil([&] { return round->RoundInProgress(); }, "the flight");
    driver.Wait(secondsAboard);
    ProtectPlayer(driver);
    driver.Pause(40);
    driver.WaitVisible("JumpButton", 30);
    // The camera must be back with the player; aboard it keeps 40 from the airplane.
    EXPECT_LT(Distance(Camera::Main().Object().Position(), PlayerOf(driver)->Position()), 2);
    for (const auto& character : ServiceOf<ICharactersStorage>(driver)->GetCharacters()) {
      EXPECT_LT(Length(Flat(character->Position())), 150);
      // Above the sea, and so not set down in the water at the end of the skipped flight.
      EXPECT_GT(character->Position().y, kDryLand);
    }
  }
}

TEST(SurvivalLanding, ARouteThatEndsWhereItBeginsIsFlownTheWayItsStartFaces) {
  Driver driver(SurvivalOptions(3));
  EnterSurvival(driver);
  const auto room = ServiceOf<services::INetworkProperties>(driver);
  const std::string start = room->GetProperty("startAirplanePoint").Or(std::string());
  // With start and finish the same, their difference gives no direction, and only the rotation of
  // the start point can supply one.
  room->SetProperty("finishAirplanePoint", start);
  const auto round = ServiceOf<IGameRoundController>(driver);
  driver.WaitUntil([&] { return round->RoundInProgress(); }, "the flight");
  ProtectPlayer(driver);

  const auto airplane = ServiceOf<IAirplaneController>(driver);
  const Vec3 before = airplane->Position();
  driver.Wait(1);
  const Vec3 flown = airplane->Position() - before;
  const auto point = ServiceOf<ISpawnPointProviderAirplane>(driver)->GetSpawnPointById(start);
  // An ASSERT, because the point is dereferenced below.
  ASSERT_TRUE(point);
  EXPECT_NEAR(Length(flown), 15, 1);
  // The cosine of the angle between the two: 0.99 allows about 8 degrees.
  EXPECT_GT(glm::dot(Normalized(flown), point->Rotation * kForward), 0.99f);
  // Nobody stays aboard an airplane that is taken away.
  driver.WaitVisible("MoveStick", 6);
  EXPECT_LT(Distance(Camera::Main().Object().Position(), PlayerOf(driver)->Position()), 12);
}

TEST(SurvivalZone, MovesToTheFirstPlaceThatHoldsTheFewest) {
  DeathAreaFinderPoints finder({0, 0}, 15, 30, 3);
  // With no points every place is equally empty, and the first one tried, the centre, wins.
  EXPECT_EQ(finder.GetMinPoints(), Vec2(0, 0));
  // Exactly on the edge of the present zone, which is outside it.
  finder.AddPointXZ({15, 9, 0});
  EXPECT_EQ(finder.GetMinPoints(), Vec2(0, 0));
  // This point is about 8.5 from the centre, inside the radius of 15, so the centre now holds one.
  // From (-10, 0) it is about 17.1 away, and that place is still empty.
  finder.AddPointXZ({6, 0, 6});
  EXPECT_LT(Distance(finder.GetMinPoints(), Vec2(-10, 0)), 0.001f);
}

TEST(SurvivalZone, ItsTableFitsTheMatchAndOutlastsBrokenOnes) {
  Driver driver;
  DeathAreaDataProvider steps(std::make_shared<core::KestrelResourceProvider>());
  steps.LoadData("Jsons/DeathArea");
  // Empty text, an array, a key that is no number, and two keys that both read as 1. The good
  // table is loaded first into the same object, and the failed loads must leave it whole.
  for (const char* text : {"", "[]", R"({"first": {}})", R"({"1": {}, "01": {}})"}) {
    Resources::AddText("Broken", text);
    EXPECT_THROW(steps.LoadData("Broken"), Error) << text;
  }

  float seconds = 0;
  // Steps are numbered from 0, and the first number without a step ends the loop. Had a broken
  // load emptied the table, the sum would stay 0 and fail the check below.
  for (int number = 0; const auto step = steps.GetStepData(number); ++number) {
    EXPECT_GE(step->DelayAfter, 5) << "a client that lags would miss this step's centre";
    seconds += step->DelayAfter + step->DecreaseTime + step->DelayBefore;
  }
  EXPECT_GT(seconds, 360);
  EXPECT_LT(seconds, 460) << "the zone must end the match before the clock does";
}

TEST(SurvivalZone, HurtsOnlyOutsideAndInTheEndEverywhere) {
  Driver driver(SurvivalOptions(2));
  SetZoneSteps(driver, 28, 3, {0.2f, 0.1f}, 10);
  LandAll(driver);
  const auto zone = ServiceOf<IDeathAreaController>(driver);
  const auto player = PlayerOf(driver)->Model();
  // If the bot died in the zone, the player would be the last one alive and the match would end
  // too early.
  BotsOf(driver).at(0)->AvatarHittingController()->SetInvulnerability(100);
  EXPECT_FALSE(zone->IsShow());
  // The first shrink ends at a diameter of 76, a radius of 38, so the player has to start well
  // beyond that for the wall to pass over him.
  ASSERT_GT(Length(Flat(player->Position())), 60);

  driver.WaitUntil([&] { return !zone->CheckPointInRadius(player->Position()); }, "the wall");
  EXPECT_EQ(player->Hp(), 100);
  driver.Wait(2);
  // Two seconds at 10 a second take 20 from 100; the tolerance allows for where the ticks fall.
  EXPECT_NEAR(player->Hp(), 80, 2);
  EXPECT_TRUE(driver.IsVisible("ZoneHaze"));

  const Vec3 outside = player->Position();
  // A tenth of the way out brings the player well inside, and the height keeps him from being put
  // into the ground.
  player->SetPosition(outside * 0.1f + kUp * 12.f, true);
  driver.Wait(0.2f);
  // Read after a short wait, so that a last tick from outside is not taken for damage inside.
  const int hp = player->Hp();
  driver.Wait(1.5f);
  EXPECT_EQ(player->Hp(), hp);
  EXPECT_FALSE(driver.IsVisible("ZoneHaze"));
  EXPECT_FLOAT_EQ(zone->Diameter(), 76);

  driver.WaitVisible("KillPanel", 20);
  // The player has not walked since he was moved inside. The zone went away from him, and so the
  // place that spared him before now kills.
  EXPECT_EQ(zone->Position(), Vec3(-380, 0, 0));
  const Outcome outcome(driver);
  EXPECT_EQ(outcome.Reward, kRewardWithoutKills);
}

// With so many hit points, the outcome does not depend on luck.
TEST(SurvivalResults, AMatchIsWonByTouchWithWhatWasLooted) {
  Driver driver(SurvivalOptions(6));
  EnterSurvival(driver);
  PlayerOf(driver)->Model()->SetMaxHp(5000);
  drive::Autoplay(driver);
  const Outcome outcome(driver);
  EXPECT_EQ(outcome.Place, 1);
  EXPECT_GT(outcome.Reward, kRewardWithoutKills);
  // The report can still be read here, after the restart in Outcome.
  const Json report = ReportedEvents(driver, "battle_finish").at(0);
  EXPECT_GT(report["count_loot"].AsInt(), 0);
  EXPECT_TRUE(report["use_manual_landing"].AsBool());
}

TEST(SurvivalResults, TheWinningKillCounts) {
  Driver driver(SurvivalOptions(2));
  LandAll(driver);
  // GetTimePassed counts down, so this is the time that remains. It is read before the kill that
  // ends the match.
  const float secondsLeft = ServiceOf<IGameRoundController>(driver)->GetTimePassed();
  Strike(driver, *BotsOf(driver).at(0), *PlayerOf(driver), 100);
  const Outcome outcome(driver);
  // With 395 seconds left, for example, the kill adds 39.5 rounded up, and the reward is 140.
  EXPECT_EQ(outcome.Reward, kRewardWithoutKills + CeilToInt(secondsLeft / 10));
  EXPECT_EQ(outcome.Place, 1);
  EXPECT_EQ(outcome.PublicRating, kRating + 10);
}

// That death also leaves one alive; the results still wait for the kill camera and its fade.
TEST(SurvivalResults, DyingAsOneOfTheLastTwoShowsTheWholeKillCamera) {
  Driver driver(SurvivalOptions(2));
  LandAll(driver);
  Strike(driver, *PlayerOf(driver), *BotsOf(driver).at(0), 100);
  driver.WaitVisible("KillPanel", 1);
  // Stops half a second before the kill camera is due to end, when the results must still be
  // hidden.
  driver.Wait(KillCameraController::TimeShowKillCamera - 0.5f);
  EXPECT_TRUE(driver.IsVisible("KillPanel"));
  EXPECT_FALSE(driver.IsVisible("PlayAgain"));
  driver.WaitVisible("PlayAgain", 4);
  const Outcome outcome(driver);
  EXPECT_EQ(outcome.Place, 2);
  EXPECT_EQ(outcome.Reward, kRewardWithoutKills);
}

// Ann's leaving leaves Bob's bot the only one alive, while Bob's kill camera runs.
TEST(SurvivalResults, APlayerWhoLeavesDoesNotCutTheKillCameraShort) {
  drive::Party party;
  // An optional, so that Ann's client can be destroyed while Bob's plays on. The party is declared
  // first and outlives both.
  std::optional<Driver> ann(std::in_place, party, SurvivalOptions(3, 10));
  Driver bob(party, SurvivalOptions(3, 10));
  EnterSurvival(*ann);
  EnterSurvival(bob);
  DisarmBots(*ann);
  ProtectPlayer(*ann);
  bob.WaitVisible("AirdropButton");
  for (Driver* each : {&*ann, &bob}) {
    each->Tap("AirdropButton");
  }
  for (Driver* each : {&*ann, &bob}) {
    each->WaitVisible("JumpButton", 30);
  }
  const auto bot = BotsOf(bob).at(0);
  bob.WaitUntil([&] { return bot->Model()->IsVisible() && HeightOverGround(*bot) < 0.3f; },
                "the bot to land");

  // Of three characters, Ann and the bot are left. The match is therefore not over until she
  // leaves, which happens while the panel is up.
  Strike(bob, *PlayerOf(bob), *bot, 100);
  bob.WaitVisible("KillPanel", 1);
  ann->Quit();
  ann.reset();
  bob.Wait(KillCameraController::TimeShowKillCamera - 0.5f);
  EXPECT_TRUE(bob.IsVisible("KillPanel"));
  EXPECT_FALSE(bob.IsVisible("PlayAgain"));
  bob.WaitVisible("PlayAgain", 4);
  // Time for a second report of the same match to appear before they are counted.
  bob.Wait(2);
  bob.Tap("ToBase");
  bob.WaitScene("Base");
  EXPECT_EQ(ReportedEvents(bob, "battle_finish").size(), 1u);
}

TEST(SurvivalResults, ADeathThenTheLastKillThenTheTimeAreScoredOnce) {
  app::GameOptions options = SurvivalOptions(3);
  // A short round lets the clock run out soon after the landing, during the kill camera.
  options.Developer.ConfigOverrides[core::EConfigProperty::RoomRoundDurationSurvival] = 35;
  // With the last kill, two reasons to end the match follow the death: one bot left alive, and
  // then the clock. Without it there is the clock alone. Both must score the same.
  for (const bool isLastKillMade : {true, false}) {
    Driver driver(options);
    LandAll(driver);
    const auto round = ServiceOf<IGameRoundController>(driver);
    driver.WaitUntil([&] { return round->GetTimePassed() < 2; }, "the last seconds");
    // Taken once, so that both strikes mean the same two bots.
    const auto bots = BotsOf(driver);
    Strike(driver, *PlayerOf(driver), *bots[0], 100);
    driver.WaitVisible("KillPanel", 1);
    if (isLastKillMade) {
      Strike(driver, *bots[0], *bots[1], 100);
    }
    driver.WaitVisible("PlayAgain", 4);
    EXPECT_FALSE(driver.IsVisible("KillPanel"));
    const Outcome outcome(driver);
    // The place is fixed by the death, when two others were alive, and later deaths do not improve
    // it.
    EXPECT_EQ(outcome.Place, 3);
    EXPECT_EQ(outcome.PublicRating, kRating - 20);
    EXPECT_LT(outcome.InternalRating, kRating);
    EXPECT_EQ(outcome.Reward, kRewardWithoutKills);
  }
}

}  // namespace
}  // namespace ringfall
