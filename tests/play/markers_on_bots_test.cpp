#include <deque>
#include <map>

#include "app/private_server.h"
#include "drive/autoplayer.h"
#include "drive/state_report.h"
#include "game/bots/bot_match.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/network/shot_lead.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"
#include "relay/transport/memory_network.h"
#include "services/network/network_client.h"
#include "testing/shot_frames.h"

// Two people play a Deathmatch with bots: the hits that the one who is not the master sees on
// bots must be those that count on the master's client, which simulates the bots.
namespace ringfall::game {
namespace {

using drive::Driver;

// Seconds.
constexpr float kMatch = 150;
// Of a bot, before a marker, within which it stopped or turned.
constexpr double kLately = 0.3;
// Metres a second, and degrees.
constexpr float kRunning = 2;
constexpr float kStopped = 0.5f;
constexpr float kTurn = 60;
// Frames within which one shot's hits, as the zones that it crosses, are one.
constexpr uint64_t kSameShot = 3;
// Seconds after a bot's death on the master within which Bob's marker on it is the killing shot's
// own: his bullet gets to the copy a step or a frame after the shot was judged.
constexpr double kKillingShotLate = 0.07;
// Seconds that the bots run about while their copies are watched.
constexpr float kWatched = 20;

struct Tally {
  int Markers = 0;
  int Counted = 0;
  // Of the markers, those on a bot that had just come back and could not yet be hurt, which the
  // non-master is not told of.
  int Unhurtable = 0;
  // Of the markers on a bot that had just stopped or turned: all, and those that counted.
  int Turned = 0;
  int TurnedCounted = 0;
  // The bots that Bob killed; of his markers, those on a bot already dead on the master, other than
  // the killing shot's own: on a copy not yet told so, and on one told so, as a bullet fired before
  // got there.
  int Kills = 0;
  int AfterTheKill = 0;
  int AfterTheNews = 0;
};

class MarkersOnBots : public testing::TestWithParam<int>, public Listener {
 protected:
  MarkersOnBots() {
    _party.Server().Network().SetFaults({.Delay = relay::Millis(GetParam())});
    for (std::optional<Driver>* client : {&_ann, &_bob}) {
      client->emplace(_party, DeathmatchOptions(kMatch + 10, 8));
      WaitUntilPlaying(**client);
    }
    _ann->Wait(2);
  }

  Tally Play() {
    const int bob = PlayerOf(*_bob)->Id();
    // The clients keep step, but each counts game time from its own start: markers are put on
    // Ann's clock.
    _ann->Engine();
    const double annNow = Time::Now();
    _bob->Engine();
    const double lateness = annNow - Time::Now();
    // Game seconds of each marker and of each hit that counts, by bot.
    std::map<int, std::vector<double>> markers, counted;
    std::map<int, ShotFrames> markerShots, countShots;
    std::map<int, std::shared_ptr<IBot>> masters;
    for (const auto& bot : BotsOf(*_ann)) {
      masters[bot->Id()] = bot;
    }
    int unhurtable = 0, kills = 0, afterTheKill = 0, afterTheNews = 0;
    // Of each bot on the master, on Ann's clock.
    std::map<int, double> deaths;
    for (const auto& copy : BotsOf(*_bob)) {
      copy->AvatarHittingController()->OnHit.Add(
          this, [&, id = copy->Id(), model = copy->Model()](int attacker) {
            if (attacker != bob ||
                !markerShots.try_emplace(id, kSameShot).first->second.IsNewShot(Time::Frame())) {
              return;
            }
            const double now = Time::Now() + lateness;
            markers[id].push_back(now);
            if (masters.contains(id) && masters[id]->IsInvulnerability()) {
              ++unhurtable;
            }
            if (masters.contains(id) && !masters[id]->Model()->IsLive() &&
                now > deaths[id] + kKillingShotLate) {
              ++(model->IsLive() ? afterTheKill : afterTheNews);
            }
          });
    }
    // The master tells one shot's hits from the next by when it was fired, not by when it was
    // judged: a stream held up by a lost message brings several shots at once.
    for (const auto& bot : BotsOf(*_ann)) {
      bot->Model()->OnTakeDamage.Add(
          this, [&, id = bot->Id(), hitting = bot->AvatarHittingController()](
                    EHitType, EDamageType, EWeaponType, int attacker, int) {
            const double fired =
                hitting->ShotBeingTaken().value_or(services::NetworkClient::ServerTime());
            const auto frame = static_cast<uint64_t>(std::llround(fired / Driver::kFrameSeconds));
            if (attacker == bob &&
                countShots.try_emplace(id, kSameShot).first->second.IsNewShot(frame)) {
              counted[id].push_back(Time::Now());
            }
          });
      bot->Model()->OnDie.Add(this, [&, id = bot->Id()](EHitType, EDamageType, EWeaponType,
                                                        int killer, int, const std::vector<int>&) {
        kills += killer == bob;
        deaths[id] = Time::Now();
      });
    }
    // Each bot's velocity on the master, by game time, over the last moments.
    std::map<int, std::deque<std::pair<double, Vec3>>> paces;
    std::map<int, std::vector<double>> turns;
    drive::Autoplayer ann(*_ann), bobPlayer(*_bob);
    _ann->Engine();
    const double end = Time::Now() + kMatch;
    while (Time::Now() < end && !drive::AreResultsOpen(_ann->SceneContainer())) {
      for (const auto& bot : BotsOf(*_ann)) {
        auto& pace = paces[bot->Id()];
        const Vec3 velocity = Flat(bot->Model()->Velocity());
        pace.emplace_back(Time::Now(), velocity);
        while (pace.front().first < Time::Now() - kLately) {
          pace.pop_front();
        }
        const Vec3 before = pace.front().second;
        const bool stopped = Length(before) > kRunning && Length(velocity) < kStopped;
        const bool turned = Length(before) > kRunning && Length(velocity) > kRunning &&
                            Angle(before, velocity) > kTurn;
        if (stopped || turned) {
          turns[bot->Id()].push_back(Time::Now());
        }
      }
      ann.Act();
      _bob->Engine();
      bobPlayer.Act();
      _ann->Step();
      _ann->Engine();
    }
    _ann->Wait(1);
    Tally tally = Count(markers, counted, turns);
    tally.Unhurtable = unhurtable;
    tally.Kills = kills;
    tally.AfterTheKill = afterTheKill;
    tally.AfterTheNews = afterTheNews;
    return tally;
  }

  // A marker counted if a hit by the same shooter on the same bot came about as it showed.
  Tally Count(const std::map<int, std::vector<double>>& markers,
              std::map<int, std::vector<double>>& counted,
              const std::map<int, std::vector<double>>& turns) const {
    const double way = 2 * GetParam() / 1000.0 + 0.3;
    Tally tally;
    for (const auto& [id, times] : counted) {
      tally.Counted += static_cast<int>(times.size());
    }
    for (const auto& [id, times] : markers) {
      tally.Markers += static_cast<int>(times.size());
      const auto bot = turns.find(id);
      for (const double time : times) {
        const bool turned =
            bot != turns.end() && std::ranges::any_of(bot->second, [&](double turn) {
              return turn <= time && turn >= time - kLately;
            });
        if (!turned) {
          continue;
        }
        ++tally.Turned;
        auto& hits = counted[id];
        const auto hit = std::ranges::find_if(
            hits, [&](double each) { return each >= time - 0.3 && each <= time + way; });
        if (hit != hits.end()) {
          ++tally.TurnedCounted;
          hits.erase(hit);
        }
      }
    }
    return tally;
  }

  // Seconds by which each bot's copy, as Bob's client steps, stands ahead along the bot's way of
  // where the bot is when a shot that Bob fires then gets there, by the room's clock: while the bot
  // runs on steadily over the shot's flight.
  std::vector<double> LeadErrors() {
    struct Place {
      double Time;
      Vec3 Position;
    };
    std::map<int, std::vector<Place>> bots, copies;
    const auto drawn = [](const ICharacter& character) {
      return character.AvatarTransformPoints()->Object().Position();
    };
    _ann->Engine();
    const double end = Time::Now() + kWatched;
    while (Time::Now() < end) {
      for (const auto& bot : BotsOf(*_ann)) {
        bots[bot->Id()].push_back({services::NetworkClient::ServerTime(), drawn(*bot)});
      }
      _bob->Engine();
      for (const auto& copy : BotsOf(*_bob)) {
        const Vec3 place = drawn(*copy);
        copies[copy->Id()].push_back(
            {services::NetworkClient::ServerTime() + Driver::kFrameSeconds + ShotTime(place),
             place});
      }
      _ann->Step();
      _ann->Engine();
    }
    const auto at = [](const std::vector<Place>& trail, double time) -> std::optional<Vec3> {
      const auto after = std::ranges::upper_bound(trail, time, {}, &Place::Time);
      if (after == trail.begin() || after == trail.end()) {
        return std::nullopt;
      }
      const Place& before = *std::prev(after);
      const auto share = static_cast<float>((time - before.Time) / (after->Time - before.Time));
      return Lerp(before.Position, after->Position, share);
    };
    std::vector<double> errors;
    for (const auto& [id, shots] : copies) {
      const auto& trail = bots[id];
      for (const Place& shot : shots) {
        const auto there = at(trail, shot.Time);
        const auto before = at(trail, shot.Time - kLately);
        const auto after = at(trail, shot.Time + kLately);
        if (!there || !before || !after) {
          continue;
        }
        const Vec3 in = Flat(*there - *before) / static_cast<float>(kLately);
        const Vec3 out = Flat(*after - *there) / static_cast<float>(kLately);
        if (Length(in) < kRunning || Length(out) < kRunning || Angle(in, out) > kTurn / 6) {
          continue;
        }
        errors.push_back(glm::dot(Flat(shot.Position - *there), Normalized(in)) / Length(in));
      }
    }
    return errors;
  }

  drive::Party _party;
  std::optional<Driver> _ann, _bob;
};

INSTANTIATE_TEST_SUITE_P(Delays, MarkersOnBots, testing::Values(0, 45, 100),
                         [](const auto& delay) { return fmt::format("{}ms", delay.param); });

TEST_P(MarkersOnBots, WhatTheNonMasterSeesCounts) {
  const Tally tally = Play();
  std::cout << fmt::format(
      "at {} ms each way, {} game seconds: Bob saw {} hits on bots, {} counted, {} of his markers "
      "on bots that had just come back and could not be hurt; of his markers on a bot that had "
      "stopped or turned in the last 0.3 s, {} of {} counted; he killed {} bots, and {} of his "
      "markers "
      "were on a bot already dead where it is simulated, {} of them before he was told so\n",
      GetParam(), kMatch, tally.Markers, tally.Counted, tally.Unhurtable, tally.TurnedCounted,
      tally.Turned, tally.Kills, tally.AfterTheKill + tally.AfterTheNews, tally.AfterTheKill);
  EXPECT_GT(tally.Counted, 0);
  // Hardly a marker that hurts nothing, and hardly a hit that counts unseen: the two differ by a
  // tenth at most. Bob's client foresees the deaths that his own hits bring about: of his shots
  // after a kill that get to the copy while the news is on its way, those that show a hit are
  // mostly at a bot that another killed.
  EXPECT_NEAR(tally.Markers, tally.Counted, std::max(3, tally.Counted / 10));
  EXPECT_LE(tally.AfterTheKill, 3 + tally.Kills / 3);
}

// The copies lead by exactly the bot reports' age and the shot's flight: a report tells where the
// bot was at its time, not a frame before it.
TEST_P(MarkersOnBots, ACopyStandsWhereItsBotWillBeWhenAShotGetsThere) {
  std::vector<double> errors = LeadErrors();
  ASSERT_GT(errors.size(), 100u);
  std::ranges::nth_element(errors, errors.begin() + errors.size() / 2);
  const double median = errors[errors.size() / 2];
  std::cout << fmt::format(
      "at {} ms each way, a running bot's copy stands {:.4f} s of its way ahead of where a shot "
      "finds the bot ({} frames)\n",
      GetParam(), median, errors.size());
  EXPECT_NEAR(median, 0, 0.005);
}

}  // namespace
}  // namespace ringfall::game
