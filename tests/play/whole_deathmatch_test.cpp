#include <set>

#include "core/profile/shared_data.h"
#include "drive/autoplay.h"
#include "drive/thumbs.h"
#include "drive/walking.h"
#include "game/characters/character.h"
#include "game/characters/registry/character_events.h"
#include "game/characters/registry/characters_storage.h"
#include "game/loot/barrels/barrels_storage.h"
#include "testing/match_test.h"

namespace ringfall {
namespace {

using namespace game;

constexpr int kBattleReward = 60;
constexpr int kKillRate = 8;
// Metres.
constexpr float kBarrelRange = 7;
constexpr float kRoamingDistance = 20;

struct Tally {
  int Kills = 0;
  int Deaths = 0;
  int KillsAmongBots = 0;
  int Explosions = 0;
  std::set<int> RoamingBots;

  int Reward() const { return kBattleReward + kKillRate * Kills; }
};

// A fresh profile, the game's own settings, and nothing but touches.
class WholeDeathmatch : public testing::Test, public Listener {
 protected:
  Tally PlayMatch() {
    WaitUntilPlaying(_driver);
    _tally = {};
    WatchKillsAndBarrels();
    WatchBotsRoam();
    BlowUpABarrel();
    drive::Autoplay(_driver);
    return _tally;
  }

  static void ExpectALivelyMatch(const Tally& match) {
    EXPECT_GE(match.RoamingBots.size(), 8u);
    EXPECT_GT(match.KillsAmongBots, 0);
    EXPECT_GT(match.Kills, 0);
    EXPECT_GT(match.Deaths, 0);
    EXPECT_GT(match.Explosions, 0);
  }

  template <class Service>
  std::shared_ptr<Service> Get() {
    return _driver.SceneContainer().Resolve<Service>();
  }

  drive::Driver _driver;

 private:
  void WatchKillsAndBarrels() {
    Get<ICharacterEvents>()->OnKill.Add(
        this, [this](const auto& killer, const auto& killed, const auto&...) {
          if (killed->IsLocalPlayer()) {
            ++_tally.Deaths;
          } else if (killer && killer != killed) {
            ++(killer->IsLocalPlayer() ? _tally.Kills : _tally.KillsAmongBots);
          }
        });
    for (const auto& barrel : Get<IBarrelsStorage>()->GetBarrels()) {
      barrel->OnExplosion.Add(this, [this] { ++_tally.Explosions; });
    }
  }

  // Adds up each second's way, short of the leaps that respawning makes.
  void WatchBotsRoam() {
    std::map<int, Vec3> places;
    std::map<int, float> ways;
    for (int second = 0; second < 20; ++second) {
      for (const auto& each : Get<ICharactersStorage>()->GetCharacters()) {
        const float way =
            Distance(std::exchange(places[each->Id()], each->Position()), each->Position());
        if (each->IsBot() && way < 10 && (ways[each->Id()] += way) > kRoamingDistance) {
          _tally.RoamingBots.insert(each->Id());
        }
      }
      _driver.Wait(1);
    }
  }

  void BlowUpABarrel() {
    drive::Thumbs thumbs(_driver);
    _driver.WaitUntil(
        [&] {
          if (thumbs.HaveControl()) {
            AttackNearestBarrel(thumbs);
          }
          return _tally.Explosions > 0;
        },
        "a barrel to explode");
  }

  void AttackNearestBarrel(drive::Thumbs& thumbs) {
    const Vec3 position = thumbs.Player()->Position();
    const auto distance = [&](const auto& barrel) {
      return Distance(position, barrel->Position());
    };
    const auto barrel = std::ranges::min(Get<IBarrelsStorage>()->GetBarrels(), {}, distance);
    const auto way = drive::WayTowards(position, barrel->Position());
    if (way) {
      thumbs.Walk(*way);
    }
    if (thumbs.AimAt(barrel->Position() + kUp / 2.f) < 5 && distance(barrel) < kBarrelRange) {
      const int trigger = _driver.FingerDown(_driver.PlaceOf("HUD/ShotButton"));
      _driver.Step();
      _driver.LiftFinger(trigger);
    }
  }

  Tally _tally;
};

TEST_F(WholeDeathmatch, IsPlayedPaidAndReportedTwiceOver) {
  _driver.WaitScene("Base");
  drive::WalkTo(_driver, "GameDeathmatch");
  const Tally first = PlayMatch();
  ExpectALivelyMatch(first);
  EXPECT_EQ(SoftCurrency(_driver), first.Reward());

  _driver.Tap("PlayAgain");
  _driver.WaitScene("Loading");
  const Tally second = PlayMatch();
  ExpectALivelyMatch(second);
  _driver.Tap("ToBase");
  _driver.WaitScene("Base");

  _driver.Restart();
  _driver.WaitScene("Base");
  EXPECT_EQ(SoftCurrency(_driver), first.Reward() + second.Reward());
  const auto profile = Get<core::SharedData>();
  EXPECT_EQ(profile->GamesCount, 2);
  EXPECT_EQ(profile->Kills, first.Kills + second.Kills);
  EXPECT_EQ(profile->Deaths, first.Deaths + second.Deaths);
  EXPECT_EQ(ReportedEvents(_driver, "battle_start").size(), 2u);
  const auto finishes = ReportedEvents(_driver, "battle_finish");
  ASSERT_EQ(finishes.size(), 2u);
  EXPECT_EQ(finishes[0]["soft_reward"].AsInt(), first.Reward());
  EXPECT_EQ(Json::Parse(finishes[0]["player_balance"].AsString())["count_bots"].AsInt(), 15);
  EXPECT_GT(Json::Parse(finishes[0]["use_weapons"].AsString())["SCARb"]["kills"].AsInt(), 0);
}

}  // namespace
}  // namespace ringfall
