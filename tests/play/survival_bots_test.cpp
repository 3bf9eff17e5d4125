#include <map>
#include <set>

#include "game/modes/round/game_round.h"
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
  explicit BotWatch(Driver& driver) : _driver(driver), _start(Time::Now()) {
    for (const auto& bot : BotsOf(driver)) {
      bot->AiModel()->OnAirdrop.Add(&driver, [this](Vec3 from, Vec3) { Jumps.push_back(from); });
      bot->Model()->OnDie.Add(&driver, [this](auto, game::EDamageType cause, const auto&...) {
        KilledByZone += cause == game::EDamageType::DeathArea;
      });
    }
  }

  float Seconds() const { return Time::Now() - _start; }

  void Look() {
    for (const auto& bot : BotsOf(_driver)) {
      if (bot->WeaponsContainer()->HasWeapon()) {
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
    Place& place = _places[bot.Id()];
    const auto goal = bot.AiModel()->TargetPosition();
    const bool seeksWeapon = !bot.WeaponsContainer()->HasWeapon();
    if (Distance(place.Position, bot.Position()) > 1) {
      place = {bot.Position()};
    } else if (seeksWeapon || (goal && Distance(*goal, bot.Position()) > 5)) {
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
  const Vec3 airfield = PlayerOf(driver)->Position();
  const auto round = ServiceOf<game::IGameRoundController>(driver);
  driver.WaitUntil([&] { return round->RoundInProgress(); }, "the flight");
  BotWatch watch(driver);
  JumpAndLand(driver);
  ProtectPlayer(driver);
  PlayerOf(driver)->Model()->SetPosition(airfield, true);

  while (AliveCount(driver) > 2 && round->RoundInProgress()) {
    driver.Wait(1);
    ASSERT_NO_FATAL_FAILURE(watch.Look());
  }
  EXPECT_TRUE(round->RoundInProgress()) << "the time ran out";
  ASSERT_EQ(watch.Jumps.size(), characters - 1);
  EXPECT_GT(Distance(watch.Jumps.front(), watch.Jumps.back()), 5 * characters);
  EXPECT_GT(watch.Armed.size(), characters / 2);
  EXPECT_LE(watch.KilledByZone, 2);
  fmt::print(
      "Seed {}: {} bots found a weapon, {} died in the zone, and one was left after {:.0f} s.\n",
      seed, watch.Armed.size(), watch.KilledByZone, watch.Seconds());
}

TEST(SurvivalBots, JumpLootAndFightUntilOneIsLeft) {
  PlayOut(1, 12);
}

// The long form: game_tests --gtest_also_run_disabled_tests --gtest_filter='*TwentyFullMatches'
TEST(SurvivalBots, DISABLED_NoneIsStuckInTwentyFullMatches) {
  for (int seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    PlayOut(seed, 30);
  }
}

}  // namespace
}  // namespace ringfall
