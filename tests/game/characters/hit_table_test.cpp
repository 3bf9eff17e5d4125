#include <fmt/format.h>

#include "game/bots/bot_match.h"
#include "game/characters/marksman.h"
#include "testing/long_form.h"

// How many of Bob's shots at a target that runs, stops, turns or jumps count, and how many show him
// a hit, over delays, weapons and ranges and a faulty network. Each test prints its table.
namespace ringfall::game {
namespace {

using drive::Driver;
using Outcome = Marksman::Outcome;

constexpr int kShots = Marksman::kShots;
constexpr float kRunSpeed = Marksman::kRunSpeed;
// The widest step that a copy may take in a frame while its owner runs.
constexpr float kStepLimit = 2 * kRunSpeed * Driver::kFrameSeconds;
// Seconds: how long a target runs before it stops, and when the gap to its copy is taken.
constexpr float kRunBeforeStop = 1;
constexpr float kGapTakenAfter = 1;
constexpr float kStandAfterStop = 1.5f;
constexpr float kJumpingSeconds = 3;
// Long enough for a running bot to turn the way that it goes.
constexpr float kTurnSeconds = 0.3f;
// Metres. A copy of a target that stands is where its owner stands, once a second has passed.
constexpr float kStandingGap = 0.05f;

std::string Cell(const Outcome& outcome) {
  return fmt::format("{:2}/{:2}", outcome.Hits, outcome.Markers);
}

// A player or a bot of Ann's, at a place in front of Bob.
class Target {
 public:
  Target(Marksman& marksman, bool isBot)
      : _marksman(marksman), _bot(isBot ? marksman.NewBot() : nullptr) {
    if (_bot) {
      Park(*_bot, Marksman::kStage);
      _marksman.Ann().Wait(2);
    }
  }

  ICharacter& Character() { return _bot ? *_bot : *_marksman.AnnPlayer(); }
  const char* Name() const { return _bot ? "bot" : "player"; }

  // Ann stands too, so that she never walks off the stage while a bot is shot.
  void PutAt(const Vec3& place) {
    Stand()();
    _marksman.AnnStands()();
    if (_bot) {
      Park(*_bot, place);
    } else {
      _marksman.AnnPlayer()->Model()->SetPosition(place, true);
    }
    _marksman.Ann().Wait(1);
  }

  // What goes on each frame: for a bot, once.
  std::function<void()> Run(const Vec3& direction) {
    if (_bot) {
      Marksman::BotRuns(*_bot, direction);
      return [] {};
    }
    return _marksman.AnnWalks(direction);
  }
  std::function<void()> Stand() {
    if (_bot) {
      Marksman::BotStands(*_bot);
      return [] {};
    }
    return _marksman.AnnStands();
  }

  Outcome ShootRunning(float range) {
    PutAt(Marksman::Place(range, -12));
    auto run = Run(kRight);
    return _marksman.Shoot(Character(), run);
  }

  // It runs round Bob at that range.
  Outcome ShootCircling(float range) {
    PutAt(Marksman::Place(range));
    const auto circle = _bot ? Marksman::BotCircles(*_bot) : _marksman.AnnCircles();
    return _marksman.Shoot(Character(), circle);
  }

  Outcome ShootStanding(float range) {
    PutAt(Marksman::Place(range));
    return _marksman.Shoot(Character(), Stand());
  }

  // A bot faces the way that it goes, so one that runs round Bob shows him its side, which is
  // narrower than its front. This one turns side-on to him with a few steps across his line, and
  // then stands.
  Outcome ShootStandingSideOn(float range) {
    PutAt(Marksman::Place(range));
    _marksman.Watch(Character(), Run(kRight), kTurnSeconds);
    return ShootStanding(range);
  }

  // It runs, stops, and is shot once it has stood a while. Also the gap to its copy a second
  // after the stop, the widest gap in that second, how long after the stop the copy came to stay
  // within a standing gap of its owner, and the copy's widest step.
  struct Stopped {
    Outcome Shots;
    float Gap = 0;
    float WidestGap = 0;
    float SettledAfter = 0;
    float WidestStep = 0;
  };
  Stopped ShootStandingAgain(float range) {
    PutAt(Marksman::Place(range, -5));
    Stopped stopped;
    stopped.WidestStep = _marksman.Watch(Character(), Run(kRight), kRunBeforeStop);
    auto stand = Stand();
    for (float time = 0; time < kGapTakenAfter; time += Driver::kFrameSeconds) {
      const float step = _marksman.Watch(Character(), stand, Driver::kFrameSeconds);
      stopped.WidestStep = std::max(stopped.WidestStep, step);
      stopped.Gap = _marksman.CopyGap(Character());
      stopped.WidestGap = std::max(stopped.WidestGap, stopped.Gap);
      if (stopped.Gap > kStandingGap) {
        stopped.SettledAfter = time + Driver::kFrameSeconds;
      }
    }
    _marksman.Watch(Character(), stand, kStandAfterStop - kGapTakenAfter);
    stopped.Shots = _marksman.Shoot(Character(), stand);
    return stopped;
  }

  // The copy's widest step while its owner runs one way and then `then`.
  float Turn(const Vec3& then) {
    PutAt(Marksman::Place(20, -5));
    const float before = _marksman.Watch(Character(), Run(kRight), kRunBeforeStop);
    return std::max(before, _marksman.Watch(Character(), Run(then), kRunBeforeStop));
  }

  // A player's, while it runs and jumps, and then stands; also its own widest step.
  std::pair<float, float> Jump() {
    PutAt(Marksman::Place(20, -5));
    float own = 0;
    const float jumping =
        _marksman.Watch(Character(), _marksman.AnnJumps(kRight), kJumpingSeconds, &own);
    return {std::max(jumping, _marksman.Watch(Character(), Stand(), kRunBeforeStop, &own)), own};
  }

 private:
  Marksman& _marksman;
  std::shared_ptr<IBot> _bot;
};

std::vector<int> Delays() {
  std::vector<int> delays;
  for (int delay = 0; delay <= 195; delay += 15) {
    delays.push_back(delay);
  }
  delays.push_back(250);
  return delays;
}

// The rifle at 20 m: a runner, and one that stands again after a run.
TEST(HitTable, RunnersAndThoseWhoStopAtEachDelay) {
  std::cout
      << "counted/markers of " << kShots
      << " shots with the rifle at 20 m; gap: copy to owner a second after the stop, the widest"
         " in that second, and the seconds until it stayed within "
      << kStandingGap << " m\n"
      << "| ms each way | target | running | standing again | gap m | widest gap m | "
         "settled s | widest step m |\n";
  for (const int delay : Delays()) {
    Marksman marksman({.Delay = relay::Millis(delay)});
    for (const bool isBot : {false, true}) {
      Target target(marksman, isBot);
      const Outcome running = target.ShootRunning(20);
      const auto stopped = target.ShootStandingAgain(20);
      std::cout << fmt::format("| {:3} | {:6} | {} | {} | {:.3f} | {:.2f} | {:.2f} | {:.2f} |\n",
                               delay, target.Name(), Cell(running), Cell(stopped.Shots),
                               stopped.Gap, stopped.WidestGap, stopped.SettledAfter,
                               std::max(running.WidestStep, stopped.WidestStep));
      EXPECT_LE(std::max(running.WidestStep, stopped.WidestStep), kStepLimit);
      EXPECT_GE(running.Hits, kShots - 2);
      EXPECT_LE(std::abs(running.Markers - running.Hits), 2);
      EXPECT_GE(stopped.Shots.Hits, kShots - 1);
      EXPECT_LE(std::abs(stopped.Shots.Markers - stopped.Shots.Hits), 1);
      EXPECT_LE(stopped.Gap, kStandingGap);
    }
  }
}

// A range that a firearm reaches: at least this many of its shots at one who stands there count.
constexpr int kReached = 10;
// What a runner should take of a firearm's hits on one who stands, and how far the hits that the
// shooter sees may stray from those that count. A cell that falls short is marked "!".
constexpr float kRunnersShare = 0.8f;
constexpr int kMarkersStray = 2;
// What every firearm holds at each range that it reaches: a bot's copy shows the hits that count,
// while a player's copy, at the longer flights, shows fewer; and no runner is missed far more often
// than one who stands.
constexpr float kRunnersLeast = 0.6f;

std::string Cell(const Outcome& running, const Outcome& standing) {
  const bool isShort =
      (standing.Hits >= kReached && running.Hits < kRunnersShare * standing.Hits) ||
      std::abs(running.Markers - running.Hits) > kMarkersStray;
  return Cell(running) + (isShort ? "!" : " ");
}

// Every firearm, on one that runs round Bob and on one that stands, at 10, 20, 40 and 80 m, at
// 60 ms. A running bot is set against one that stands side-on, as it shows its side as it runs.
TEST(HitTable, EveryFirearmAtEachRange) {
  const std::vector<std::string> firearms =
      IsLongForm()
          ? std::vector<std::string>{"M1911",   "Magnum", "Uzi",  "MP5",       "TommyGun",
                                     "AK47",    "SCARb",  "M249", "BenelliM4", "DoubleBarrel",
                                     "MGLMK1S", "M24",    "M82A1"}
          : std::vector<std::string>{"M1911", "MP5", "M82A1"};
  std::cout << "counted/markers of " << kShots << " shots at 60 ms each way; ! marks a runner hit"
            << " less than " << kRunnersShare << " as often as one who stands, where that one takes"
            << " at least " << kReached << ", or markers more than " << kMarkersStray
            << " off; a bot that runs is set against one that stands side-on\n"
            << "| firearm | m | player standing | running | bot standing | side-on | running |\n";
  for (const std::string& firearm : firearms) {
    Marksman marksman({.Delay = relay::Millis(60)});
    Target player(marksman, false), bot(marksman, true);
    marksman.Arm(firearm);
    for (const float range : {10.f, 20.f, 40.f, 80.f}) {
      // In this order.
      const Outcome playerStanding = player.ShootStanding(range);
      const Outcome playerRunning = player.ShootCircling(range);
      const Outcome botStanding = bot.ShootStanding(range);
      const Outcome botSideOn = bot.ShootStandingSideOn(range);
      const Outcome botRunning = bot.ShootCircling(range);
      std::cout << fmt::format("| {:12} | {:2} | {} | {} | {} | {} | {} |\n", firearm, range,
                               Cell(playerStanding), Cell(playerRunning, playerStanding),
                               Cell(botStanding), Cell(botSideOn), Cell(botRunning, botSideOn));
      for (const auto& [standing, running] :
           {std::pair(playerStanding, playerRunning), {botStanding, botRunning}}) {
        if (standing.Hits >= kReached) {
          EXPECT_GE(running.Hits, kRunnersLeast * standing.Hits) << firearm << " " << range;
        }
      }
      if (botStanding.Hits >= kReached) {
        EXPECT_LE(std::abs(botRunning.Markers - botRunning.Hits), kMarkersStray)
            << firearm << " " << range;
      }
    }
  }
}

// A pistol's slow bullet at 40 m, at 60 ms: Bob aims at the copy of one who runs round him as the
// last frame showed it. The shots count about as often as at one who stands, as the copy that he
// saw stood where its owner was when each got there, and his own bullets show him those hits.
TEST(HitTable, ASlowBulletCountsWhereTheRunnerWasSeen) {
  Marksman marksman({.Delay = relay::Millis(60)});
  Target player(marksman, false), bot(marksman, true);
  marksman.Arm("Magnum");
  for (Target* target : {&player, &bot}) {
    const Outcome standing = target->ShootStanding(40);
    const Outcome running = target->ShootCircling(40);
    std::cout << target->Name() << " standing " << Cell(standing) << ", running " << Cell(running)
              << "\n";
    EXPECT_GE(running.Hits, kRunnersShare * standing.Hits) << target->Name();
    EXPECT_LE(std::abs(running.Markers - running.Hits), kMarkersStray) << target->Name();
  }
}

// A rifle's quick bullet at a player who runs round Bob, at 60 ms: in each step of the physics
// the copy's zones are set back afresh to where its owner was, and so may come back over the
// bullet between two steps. Bob's bullet still shows him each hit that counts.
TEST(HitTable, AQuickBulletShowsEachHitThatCountsOnARunner) {
  Marksman marksman({.Delay = relay::Millis(60)});
  Target player(marksman, false), bot(marksman, true);
  marksman.Arm("M24");
  for (const float range : {10.f, 20.f}) {
    player.ShootStanding(range);
    const Outcome running = player.ShootCircling(range);
    bot.ShootStanding(range);
    bot.ShootCircling(range);
    std::cout << range << " m: running " << Cell(running) << "\n";
    EXPECT_LE(std::abs(running.Markers - running.Hits), 1) << range;
  }
}

// At 60 ms, with and without 30 ms of jitter and 5% loss.
TEST(HitTable, RunnersOnAFaultyNetwork) {
  std::cout << "counted/markers of " << kShots << " shots at runners with the rifle at 20 m\n"
            << "| network | player | bot |\n";
  std::vector<Outcome> outcomes;
  for (const bool faulty : {false, true}) {
    relay::NetworkFaults faults{.Delay = relay::Millis(60)};
    if (faulty) {
      faults.Jitter = relay::Millis(30);
      faults.Loss = 0.05f;
    }
    Marksman marksman(faults);
    Target player(marksman, false), bot(marksman, true);
    outcomes.push_back(player.ShootRunning(20));
    outcomes.push_back(bot.ShootRunning(20));
    std::cout << fmt::format("| {} | {} | {} |\n", faulty ? "60 ms, 30 jitter, 5% loss" : "60 ms",
                             Cell(outcomes[outcomes.size() - 2]), Cell(outcomes.back()));
  }
  for (const int target : {0, 1}) {
    const Outcome& clean = outcomes[target];
    const Outcome& faulty = outcomes[target + 2];
    EXPECT_GE(faulty.Hits, 0.7f * clean.Hits);
    EXPECT_LE(std::abs(faulty.Markers - faulty.Hits), 3);
  }
}

// A copy's widest step in a frame, in metres, as its owner reverses or turns a right angle, or, for
// a player, runs and jumps: bots never jump.
TEST(HitTable, CopiesThatTurn) {
  std::cout << "widest step of a copy, in metres; a runner's limit is " << kStepLimit << "\n"
            << "| ms each way | target | reversing | turning | jumping | jumper's own |\n";
  for (const int delay : {0, 100, 200}) {
    Marksman marksman({.Delay = relay::Millis(delay)});
    for (const bool isBot : {false, true}) {
      Target target(marksman, isBot);
      const float reversing = target.Turn(-kRight);
      const float turning = target.Turn(kForward);
      std::cout << fmt::format("| {:3} | {:6} | {:.2f} | {:.2f} |", delay, target.Name(), reversing,
                               turning);
      EXPECT_LE(std::max(reversing, turning), kStepLimit);
      if (!isBot) {
        const auto [jumping, own] = target.Jump();
        std::cout << fmt::format(" {:.2f} | {:.2f} |", jumping, own);
        EXPECT_LE(jumping, std::max(kStepLimit, 2 * own));
      }
      std::cout << "\n";
    }
  }
}

}  // namespace
}  // namespace ringfall::game
