#include "game/bots/bot_match.h"
#include "game/characters/marksman.h"
#include "game/inventory/inventory.h"

namespace ringfall::game {
namespace {

using drive::Driver;

constexpr int kShots = Marksman::kShots;
constexpr float kRunSpeed = Marksman::kRunSpeed;
// Metres.
constexpr float kRange = 20;
// A share of the hits on a target that stands.
constexpr float kFairShare = 0.7f;
// Metres: past the copy's arm, by about a runner's way while a bullet crosses the range.
constexpr float kAhead = 0.8f;
// Where the target starts to run, and where it stands still.
const Vec3 kStart = Marksman::Place(kRange, -12);
const Vec3 kMark = Marksman::Place(kRange);

// The server takes the parameter's milliseconds each way.
class MovingTarget : public testing::TestWithParam<int> {
 protected:
  using Outcome = Marksman::Outcome;

  // Ann runs sideways from the start, facing Bob, while he shoots.
  Outcome ShootAnnRunning(float ahead = 0) {
    const auto ann = _marksman.AnnPlayer();
    ann->Model()->SetPosition(kStart, true);
    _marksman.Ann().Wait(1);
    return _marksman.Shoot(*ann, _marksman.AnnWalks(kRight), ahead);
  }

  // The bot runs sideways from the start as it goes on a copy, while Bob shoots.
  Outcome ShootBotRunning(IBot& bot, float ahead = 0) {
    Park(bot, kStart);
    _marksman.Ann().Wait(1);
    Marksman::BotRuns(bot, kRight);
    return _marksman.Shoot(
        bot, [] {}, ahead);
  }

  void ExpectFairShare(const char* what, const Outcome& standing, const Outcome& running) {
    std::cout << what << " at " << GetParam() << " ms: standing " << standing.Hits << " of "
              << kShots << ", running " << running.Hits << " of " << kShots << "; Bob saw hits on "
              << standing.Markers << " and " << running.Markers << "\n";
    EXPECT_GE(standing.Hits, kShots / 2);
    EXPECT_GE(running.Hits, kFairShare * standing.Hits);
    // Bob sees each shot that counts, and no shot twice.
    EXPECT_GE(running.Markers, kFairShare * standing.Markers);
    EXPECT_LE(std::max(standing.Markers, running.Markers), kShots);
  }

  // Aimed past a runner's copy, a shot misses where the runner is, though the runner's copy runs
  // into the bullet: Bob sees no more hits than count.
  void ExpectNoFalseHits(const char* what, const Outcome& ahead) {
    std::cout << what << " at " << GetParam() << " ms, aimed " << kAhead
              << " m ahead: " << ahead.Hits << " of " << kShots << " counted; Bob saw hits on "
              << ahead.Markers << "\n";
    EXPECT_LE(ahead.Markers, ahead.Hits + kShots / 5);
  }

  Marksman _marksman{{.Delay = relay::Millis(GetParam())}};
};

INSTANTIATE_TEST_SUITE_P(Delays, MovingTarget, testing::Values(0, 60),
                         [](const auto& delay) { return fmt::format("{}ms", delay.param); });

TEST_P(MovingTarget, APlayerWhoRunsSidewaysIsHitAsOftenAsOneWhoStands) {
  const auto ann = _marksman.AnnPlayer();
  ann->Model()->SetPosition(kMark, true);
  _marksman.Ann().Wait(1);
  const Outcome standing = _marksman.Shoot(*ann, [] {});
  const Outcome running = ShootAnnRunning();
  EXPECT_NEAR(Length(ann->Model()->Velocity()), kRunSpeed, 0.1f);
  // Also as it starts to run.
  std::cout << "its copy went at most " << running.WidestStep << " m in a frame\n";
  EXPECT_LE(running.WidestStep, 2 * kRunSpeed * Driver::kFrameSeconds);
  ExpectFairShare("a player", standing, running);
  ExpectNoFalseHits("a player", ShootAnnRunning(kAhead));
}

// A submachine gun's bullet is a third slower than a rifle's: Bob still sees the hits on a runner
// that count, and no others.
TEST_P(MovingTarget, ASlowerBulletShowsAsManyHitsOnARunnerAsCount) {
  const auto bob = PlayerOf(_marksman.Bob());
  bob->WeaponsContainer()->SetCurrentWeapon(bob->Inventory()->Weapons()->GetWeaponByName("MP5"));
  const Outcome running = ShootAnnRunning();
  std::cout << "a player shot with a submachine gun at " << GetParam() << " ms: " << running.Hits
            << " of " << kShots << " counted; Bob saw hits on " << running.Markers << "\n";
  EXPECT_NEAR(running.Markers, running.Hits, kShots / 5);
}

TEST_P(MovingTarget, ABotThatRunsIsHitAsOftenAsOneThatStands) {
  const auto bot = _marksman.NewBot();
  Park(*bot, kMark);
  _marksman.Ann().Wait(4);
  const Outcome standing = _marksman.Shoot(*bot, [] {});
  const Outcome running = ShootBotRunning(*bot);
  EXPECT_NEAR(Length(bot->Model()->Velocity()), kRunSpeed, 0.3f);
  ExpectFairShare("a bot", standing, running);
  ExpectNoFalseHits("a bot", ShootBotRunning(*bot, kAhead));
}

}  // namespace
}  // namespace ringfall::game
