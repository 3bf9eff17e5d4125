/*
 * Plays Survival with bots and checks that they jump, land, find weapons and do not get stuck.
 * PlayOut runs a whole match in steps of a second, while BotWatch gathers jumps and zone deaths
 * from events and looks at each bot for the rest. Two further tests drive an airdrop controller of
 * their own with a fixed airplane and fixed landing points, and another moves the drop area of a
 * real match. In all of them the subscriptions come before the jumps, as a jump made earlier would
 * be missing from the record.
 */
#include <map>
#include <set>

#include "game/bots/population/airdrop_controller.h"
#include "game/modes/airplane/airplane.h"
#include "game/modes/round/game_round.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/scene/time.h"
#include "testing/survival_match.h"

namespace ringfall {
namespace {

using drive::Driver;
using game::IBot;

// Seconds from the end of the wait: the last bot has jumped and landed.
constexpr float kAllDown = 40;
// A bot that wants to be elsewhere for this many seconds must have got somewhere.
constexpr int kPatience = 8;

// Looks at the bots of a match once a second.
class BotWatch {
 public:
  // Made once the round is in progress, so its clock starts with the flight. The handlers write
  // through this object, so it must stay at its address while the match runs.
  explicit BotWatch(Driver& driver) : _driver(driver), _start(Time::Now()) {
    for (const auto& bot : BotsOf(driver)) {
      bot->AiModel()->OnAirdrop.Add(&driver, [this](Vec3 from, Vec3) { Jumps.push_back(from); });
      bot->Model()->OnDie.Add(&driver, [this](auto, game::EDamageType cause, const auto&...) {
        KilledByZone += cause == game::EDamageType::DeathArea;
      });
    }
  }

  float Seconds() const { return Time::Now() - _start; }

  // Call it once per game second, since SecondsHeldUp counts calls as seconds. A failed ASSERT
  // only returns from here, so the caller has to check for it and stop.
  void Look() {
    for (const auto& bot : BotsOf(_driver)) {
      if (bot->WeaponsContainer()->HasWeapon()) {
        // A set, so a bot counts once however often it is seen armed, and still counts after it
        // dies.
        Armed.insert(bot->Id());
      }
      if (bot->Model()->IsLive() && Seconds() > kAllDown) {
        SCOPED_TRACE(fmt::format("bot {} at ({:.0f}, {:.0f}, {:.0f}) after {:.0f} s", bot->Id(),
                                 bot->Position().x, bot->Position().y, bot->Position().z,
                                 Seconds()));
        ASSERT_LT(HeightOverGround(*bot), 2) << "hangs in the air, or is under the ground";
        ASSERT_LT(SecondsHeldUp(*bot), kPatience) << "is stuck";
      }
    }
  }

  std::vector<Vec3> Jumps;
  std::set<int> Armed;
  int KilledByZone = 0;

 private:
  struct Place {
    Vec3 Position;
    int Seconds = 0;
  };

  // Its pauses do not count, and do not excuse it.
  int SecondsHeldUp(const IBot& bot) {
    // One entry per bot, kept between looks. Its position is the spot where the bot last got
    // somewhere, not where it stood a second ago.
    Place& place = _places[bot.Id()];
    const auto goal = bot.AiModel()->TargetPosition();
    const bool seeksWeapon = !bot.WeaponsContainer()->HasWeapon();
    // Slow progress adds up: at 0.3 m a second the count reaches 3 at 0.9 m, and goes back to 0 at
    // 1.2 m.
    if (Distance(place.Position, bot.Position()) > 1) {
      place = {bot.Position()};
    } else if (seeksWeapon || (goal && Distance(*goal, bot.Position()) > 5)) {
      // An armed bot without a goal, or within 5 m of it, leaves the count as it is: 5 seconds
      // held up, a pause and 3 more make 8, which fails.
      ++place.Seconds;
    }
    return place.Seconds;
  }

  Driver& _driver;
  float _start;
  std::map<int, Place> _places;
};

// The player only stands by, so the match goes on until one bot is left.
void PlayOut(int seed, int characters) {
  app::GameOptions options = SurvivalOptions(characters);
  options.Engine.Seed = seed;
  Driver driver(options);
  EnterSurvival(driver);
  // Taken before the flight, as the place where the player will stand aside.
  const Vec3 airfield = PlayerOf(driver)->Position();
  const auto round = ServiceOf<game::IGameRoundController>(driver);
  driver.WaitUntil([&] { return round->RoundInProgress(); }, "the flight");
  // Must come after the round has started and before anybody jumps.
  BotWatch watch(driver);
  JumpAndLand(driver);
  StandAside(driver, airfield);

  // The player is among the living, so two alive means him and one bot.
  while (AliveCount(driver) > 2 && round->RoundInProgress()) {
    driver.Wait(1);
    ASSERT_NO_FATAL_FAILURE(watch.Look());
  }
  EXPECT_TRUE(round->RoundInProgress()) << "the time ran out";
  // Every bot jumps exactly once; the player is not among them. Fatal, because the next check
  // reads the first and the last jump.
  ASSERT_EQ(watch.Jumps.size(), characters - 1);
  // With 12 characters the first and last jumps must lie more than 60 m apart, so the bots may not
  // leave in one bunch.
  EXPECT_GT(Distance(watch.Jumps.front(), watch.Jumps.back()), 5 * characters);
  // With 12 characters this asks for at least 7 of the 11 bots.
  EXPECT_GT(watch.Armed.size(), characters / 2);
  EXPECT_LE(watch.KilledByZone, 2);
  fmt::print(
      "Seed {}: {} bots found a weapon, {} died in the zone, and one was left after {:.0f} s.\n",
      seed, watch.Armed.size(), watch.KilledByZone, watch.Seconds());
}

TEST(SurvivalBots, JumpLootAndFightUntilOneIsLeft) {
  PlayOut(1, 12);
}

// Flies nowhere: it hangs over the island, and its bots jump from where it is.
class StillAirplane final : public game::IAirplaneController {
 public:
  explicit StillAirplane(const Vec3& position) : _position(position) {}

  void BinderInitialize(core::BinderRef<game::EAirplaneControllerLogicUnit>) override {}
  void CustomUpdate(float) override {}
  void Dispose() override {}
  Vec3 Position() const override { return _position; }
  std::shared_ptr<game::IAirplaneCameraController> AirplaneCameraController() const override {
    return nullptr;
  }
  Handle<SceneObject> CameraTransformParent() const override { return nullptr; }
  void Initialize(const core::SpawnPointInfo&, const core::SpawnPointInfo&) override {}
  void SetAirplaneCameraController(std::shared_ptr<game::IAirplaneCameraController>) override {}
  // The same spot as Position(), however much time passes.
  core::SpawnPointInfo GetJumpPoint() override { return {_position, Quat(), "Door"}; }

 private:
  Vec3 _position;
};

// Answers with the points it was given, whatever count or distance is asked for, and never treats
// one as taken. It needs at least one point, as at(0) throws on an empty list.
class LandingPoints final : public game::ISpawnPointProvider {
 public:
  explicit LandingPoints(game::SpawnPoints points) : _points(std::move(points)) {}

  void Initialize() override {}
  core::SpawnPointInfo GetRandomSpawnPoint() const override { return _points.at(0); }
  core::SpawnPointInfo GetRandomFreeSpawnPoint(float) const override { return _points.at(0); }
  game::SpawnPoints GetRandomFreeSpawnPoints(int, float) const override { return _points; }
  const game::SpawnPoints& GetAllSpawnPoints() const override { return _points; }

 private:
  game::SpawnPoints _points;
};

// A landing point level with the airplane leaves the glide no slope to follow.
TEST(SurvivalBots, ALandingLevelWithTheJumpIsNotSteered) {
  Driver driver(SurvivalOptions(2, 60));
  EnterSurvival(driver);
  const Vec3 door(0, 100, 0);
  // 30 m to the side at the same height of 100, so the way down is zero. Declared before the
  // controller so that it outlives it.
  const LandingPoints points({{door + Vec3(30, 0, 0), Quat(), "Level"}});
  game::BotSurvivalAirdropController airdrop(std::make_shared<StillAirplane>(door), points,
                                             BotsOf(driver));
  airdrop.SetAirplaneCanJumpState(true);
  // The first jumps, and both steer.
  for (const float seconds :
       {game::BotSurvivalAirdropController::AirdropTimerSucess + 0.1f, 0.02f}) {
    EXPECT_NO_THROW(airdrop.Update(seconds));
  }
  // Shows both that the bot was put at the door and that steering has not carried it off.
  EXPECT_LT(Distance(BotsOf(driver).at(0)->Position(), door), 0.01f) << "the bot has not jumped";
  airdrop.Dispose();
}

// Out where nothing lies below, each jumps over a landing point: a free one while there is one.
TEST(SurvivalBots, MoreForcedOutThanLandingPointsShareTheNearest) {
  // Declared before the driver, so it outlives the bots whose handlers write to it.
  std::vector<std::pair<Vec3, Vec3>> jumps;
  Driver driver(SurvivalOptions(3, 60));
  EnterSurvival(driver);
  const Vec3 door(5000, 100, 5000);
  // With ground below the door the bots would not need a landing point to jump over, and the test
  // would show nothing.
  ASSERT_FALSE(Physics::Raycast({door, -kUp}));
  const Vec3 landing(20, 1, 30);
  const LandingPoints points({{landing, Quat(), "Only"}});
  game::BotSurvivalAirdropController airdrop(std::make_shared<StillAirplane>(door), points,
                                             BotsOf(driver));
  for (const auto& bot : BotsOf(driver)) {
    bot->AiModel()->OnAirdrop.Add(&driver,
                                  [&](Vec3 from, Vec3 to) { jumps.emplace_back(from, to); });
  }
  airdrop.SetAirplaneCanJumpState(true);
  // No Update runs between opening and closing, so the jumps come from the closing and not from
  // the timer.
  airdrop.SetAirplaneCanJumpState(false);
  // From (20, 100, 30) to (20, 1, 30): straight above the landing point, at the height of the
  // door.
  const std::pair jump(Vec3(landing.x, door.y, landing.z), landing);
  // Three characters make two bots, and both get the only point. The extra parentheses keep the
  // comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(jumps, (std::vector{jump, jump}));
  airdrop.Dispose();
}

// The drop area is moved out over the open sea, where no landing point is within reach and nothing
// lies below: the bots are all forced out as the airplane leaves it.
TEST(SurvivalBots, ThoseForcedOutOverTheOpenSeaStillLand) {
  constexpr int kCharacters = 4;
  // Metres ahead of the airplane.
  constexpr float kAreaCentre = 20, kAreaWidth = 20;
  std::vector<std::pair<Vec3, Vec3>> jumps;
  Driver driver(SurvivalOptions(kCharacters));
  EnterSurvival(driver);
  const Vec3 airfield = PlayerOf(driver)->Position();
  const auto round = ServiceOf<game::IGameRoundController>(driver);
  driver.WaitUntil([&] { return round->RoundInProgress(); }, "the flight");
  ProtectPlayer(driver);
  const auto airplane = ServiceOf<game::IAirplaneController>(driver);
  // Two positions one step apart give the heading, so the airplane must already be moving.
  const Vec3 before = airplane->Position();
  driver.Step();
  const Vec3 position = airplane->Position();
  const Vec3 ahead = Normalized(Flat(position - before));
  // Below the airplane, at the centre of the area and at 40 m, past its far edge at 30 m, there
  // must be nothing to land on.
  for (const float metres : {0.f, kAreaCentre, kAreaCentre + kAreaWidth}) {
    ASSERT_FALSE(Physics::Raycast({position + ahead * metres, -kUp})) << metres;
  }
  SceneObject& area = *Scenes::Current().FindObject("AirdropArea");
  area.SetPosition(position + ahead * kAreaCentre);
  area.SetLocalScale({kAreaWidth, area.LocalScale().y, kAreaWidth});

  for (const auto& bot : BotsOf(driver)) {
    bot->AiModel()->OnAirdrop.Add(&driver,
                                  [&](Vec3 from, Vec3 to) { jumps.emplace_back(from, to); });
  }
  driver.WaitVisible("AirdropButton", 5);
  // The wait ends with the first jump and nothing waits for the others, so the count below holds
  // only if all are forced out together.
  driver.WaitUntil([&] { return !jumps.empty(); }, "the bots to be forced out", 5);
  PlayerOf(driver)->Model()->SetPosition(airfield, true);
  EXPECT_EQ(jumps.size(), kCharacters - 1u);
  for (const auto& [from, to] : jumps) {
    // Each jump must start over something solid and straight above its landing point, though the
    // airplane itself was over nothing.
    EXPECT_TRUE(Physics::Raycast({from, -kUp}));
    EXPECT_LT(Length(Flat(to - from)), 0.01f);
  }
  driver.WaitUntil(
      [&] {
        return std::ranges::all_of(BotsOf(driver), [](const auto& bot) {
          return bot->Model()->IsVisible() && HeightOverGround(*bot) < 0.3f;
        });
      },
      "the bots to land", 40);
}

// The long form: game_tests --gtest_also_run_disabled_tests --gtest_filter='*TwentyFullMatches'
TEST(SurvivalBots, DISABLED_NoneIsStuckInTwentyFullMatches) {
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // A failed ASSERT ends only that match, and the loop goes on with the next seed.
    PlayOut(seed, 30);
  }
}

}  // namespace
}  // namespace ringfall
