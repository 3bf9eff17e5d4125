#include <algorithm>

#include "core/profile/shared_data.h"
#include "drive/autoplayer.h"
#include "drive/battle_reading.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/inventory/inventory.h"
#include "game/modes/death_area/death_area.h"
#include "game/modes/round/game_round.h"
#include "kestrel/scene/time.h"
#include "testing/long_form.h"
#include "testing/survival_match.h"

namespace ringfall {
namespace {

using drive::Driver;
using game::ICharacter;

// Metres: an enemy nearer than this and in plain sight has been met.
constexpr float kMeetingDistance = 60;
// Seconds between looks around for enemies.
constexpr float kLookInterval = 0.25f;

// What one Survival was like, from the first landing on. Seconds are game seconds.
struct Pace {
  int Seed = 0;
  float FirstLanding = -1;
  float PlayerLanding = -1;
  // When half of the characters were dead.
  float HalfDead = -1;
  float LastStanding = -1;
  int Deaths = 0;
  int ZoneDeaths = 0;
  int PlayerKills = 0;
  bool PlayerLooted = false;
  bool PlayerMetEnemy = false;
  bool PlayerLandedInside = false;
  // From the player's landing until the zone first left him outside; -1 for never.
  float PlayerSafeSeconds = -1;
  // When the player would have died, and what of; he plays on with his hit points made whole.
  float PlayerFallen = -1;
  bool PlayerFellToZone = false;

  float Length() const { return LastStanding - FirstLanding; }
};

// Watches a Survival that the autoplayer plays, from the start of the flight.
class PaceWatch : public Listener {
 public:
  PaceWatch(Driver& driver, int seed) : _driver(driver), _start(Time::Now()) {
    _pace.Seed = seed;
    _zone = ServiceOf<game::IDeathAreaController>(driver);
    const auto characters = ServiceOf<game::ICharactersStorage>(driver)->GetCharacters();
    _characters = std::ssize(characters);
    for (const auto& character : characters) {
      Watch(character);
    }
  }

  void Look() {
    const auto player = PlayerOf(_driver);
    if (HasPlayerFallen()) {
      return;
    }
    if (!player->Inventory()->Weapons()->GetContainsItems().empty()) {
      _pace.PlayerLooted = true;
    }
    if (_firstCircle == 0 && _zone->Diameter() > 0) {
      _firstCircle = _zone->Diameter();
      _firstCentre = _zone->Position();
    }
    const float now = Seconds();
    if (_playerLanded && _pace.PlayerSafeSeconds < 0 &&
        !_zone->CheckPointInRadius(player->Position())) {
      _pace.PlayerSafeSeconds = now - _playerLanding;
    }
    if (now >= _nextLook) {
      _nextLook = now + kLookInterval;
      LookAround(*player);
    }
  }

  // Then he has left the match, and only watches the bots play it out.
  bool HasPlayerFallen() const { return _pace.PlayerFallen >= 0; }

  Pace Finish() {
    _pace.LastStanding = Seconds();
    return _pace;
  }

 private:
  float Seconds() const { return Time::Now() - _start; }

  void Watch(const std::shared_ptr<ICharacter>& character) {
    const bool isPlayer = !character->IsBot();
    character->AvatarHittingController()->OnTouchGround.Add(
        this, [this, isPlayer, character = std::weak_ptr(character)] {
          const auto landed = character.lock();
          if (!landed || landed->Position().y < 0) {
            return;
          }
          if (_pace.FirstLanding < 0) {
            _pace.FirstLanding = Seconds();
          }
          if (isPlayer && !_playerLanded && _firstCircle > 0) {
            _playerLanded = true;
            _playerLanding = _pace.PlayerLanding = Seconds();
            _pace.PlayerLandedInside =
                Length(Flat(landed->Position() - _firstCentre)) < _firstCircle / 2;
          }
        });
    character->Model()->OnDie.Add(this,
                                  [this](auto, game::EDamageType cause, auto, int killer, auto...) {
                                    _pace.PlayerKills += killer == PlayerOf(_driver)->Id();
                                    if (++_pace.Deaths == _characters / 2) {
                                      _pace.HalfDead = Seconds();
                                    }
                                    _pace.ZoneDeaths += cause == game::EDamageType::DeathArea;
                                  });
    if (!isPlayer) {
      return;
    }
    character->Model()->OnTakeDamage.Add(
        this, [this, model = character->Model().get()](auto, game::EDamageType cause, auto...) {
          if (model->Hp() > 0) {
            return;
          }
          if (_pace.PlayerFallen < 0) {
            _pace.PlayerFallen = Seconds();
            _pace.PlayerFellToZone = cause == game::EDamageType::DeathArea;
          }
          model->SetHp(model->MaxHp());
        });
  }

  void LookAround(const ICharacter& player) {
    if (_pace.PlayerMetEnemy || !_playerLanded) {
      return;
    }
    const auto enemies = drive::ListEnemies(_driver.SceneContainer(), player);
    _pace.PlayerMetEnemy = std::ranges::any_of(enemies, [&](const auto& enemy) {
      return Distance(enemy->Position(), player.Position()) < kMeetingDistance &&
             drive::CanSee(player, *enemy);
    });
  }

  Driver& _driver;
  float _start;
  std::shared_ptr<game::IDeathAreaController> _zone;
  Pace _pace;
  int _characters = 0;
  float _firstCircle = 0;
  Vec3 _firstCentre{};
  bool _playerLanded = false;
  float _playerLanding = 0;
  float _nextLook = 0;
};

// With `isPlayerAway` the player stands by from the start, and the bots play the match alone. The
// bots aim as they do for a player of `gamesPlayed` games.
Pace PlaySurvival(int seed, bool isPlayerAway, int gamesPlayed) {
  app::GameOptions options = SurvivalOptions(30);
  options.Engine.Seed = seed;
  Driver driver(options);
  ServiceOf<core::SharedData>(driver)->GamesCount = gamesPlayed;
  EnterSurvival(driver);
  const Vec3 airfield = PlayerOf(driver)->Position();
  const auto round = ServiceOf<game::IGameRoundController>(driver);
  driver.WaitUntil([&] { return round->RoundInProgress(); }, "the flight");
  PaceWatch watch(driver, seed);
  drive::Autoplayer player(driver);
  driver.WaitUntil(
      [&] {
        const bool hasFallen = isPlayerAway || watch.HasPlayerFallen();
        if (AliveCount(driver) <= (hasFallen ? 2 : 1) || !round->RoundInProgress()) {
          return true;
        }
        watch.Look();
        if (!hasFallen) {
          player.Act();
        } else {
          StandAside(driver, airfield);
        }
        return false;
      },
      "one left standing", 600);
  return watch.Finish();
}

std::string Row(const Pace& pace) {
  return fmt::format(
      "{:>4} {:>8.0f} {:>6.0f} {:>5.0f} {:>7.0f} {:>6} {:>5} {:>6} {:>5} {:>6} "
      "{:>5.0f} {:>7} {:>5}\n",
      pace.Seed, pace.FirstLanding, pace.PlayerLanding, pace.HalfDead - pace.FirstLanding,
      pace.Length(), pace.Deaths, pace.ZoneDeaths, pace.PlayerLooted ? "yes" : "no",
      pace.PlayerMetEnemy ? "yes" : "no", pace.PlayerLandedInside ? "yes" : "no",
      pace.PlayerSafeSeconds,
      pace.PlayerFallen < 0   ? std::string("-")
      : pace.PlayerFellToZone ? fmt::format("{:.0f}z", pace.PlayerFallen)
                              : fmt::format("{:.0f}", pace.PlayerFallen),
      pace.PlayerKills);
}

float Median(std::vector<float> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Plays whole Survivals of 30 and prints them as a table: the long form plays ten, CI plays one.
std::vector<Pace> PlaySurvivals(bool isPlayerAway, int gamesPlayed = 0) {
  const int matches = Endurance<int>{1, 10}.Chosen();
  std::vector<Pace> paces;
  std::string table =
      "seed  landing player  half  length deaths  zone looted   met inside  safe  fallen kills\n";
  for (int seed = 1; seed <= matches; ++seed) {
    paces.push_back(PlaySurvival(seed, isPlayerAway, gamesPlayed));
    table += Row(paces.back());
    fmt::print("{}", Row(paces.back()));
    std::fflush(stdout);
  }
  fmt::print("{}", table);
  return paces;
}

// Seconds from the first landing to the last one standing.
void ExpectMinutesOfFighting(const std::vector<Pace>& paces) {
  constexpr float kShortest = 180, kMedian = 240;
  std::vector<float> lengths;
  for (const Pace& pace : paces) {
    lengths.push_back(pace.Length());
    EXPECT_GE(pace.Length(), kShortest) << "seed " << pace.Seed;
  }
  EXPECT_GE(Median(lengths), kMedian);
}

// The autoplayer plays until it would have died, then stands by while the bots play on.
TEST(SurvivalPace, ThePlayerLootsMeetsEnemiesAndIsNotCaughtByTheZone) {
  const auto paces = PlaySurvivals(false);
  ExpectMinutesOfFighting(paces);
  const auto count = [&](bool Pace::*field) { return std::ranges::count(paces, true, field); };
  EXPECT_GE(count(&Pace::PlayerLooted), 0.8 * std::ssize(paces));
  EXPECT_GE(count(&Pace::PlayerMetEnemy), 0.7 * std::ssize(paces));
  for (const Pace& pace : paces) {
    if (pace.PlayerLandedInside && pace.PlayerSafeSeconds >= 0) {
      EXPECT_GE(pace.PlayerSafeSeconds, 60) << "seed " << pace.Seed;
    }
  }
}

// For a newcomer and for a player of many games, against whom the bots aim better.
class SurvivalPaceByGames : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(SurvivalPace, SurvivalPaceByGames, testing::Values(0, 60));

TEST_P(SurvivalPaceByGames, TheBotsAloneFightForMinutes) {
  ExpectMinutesOfFighting(PlaySurvivals(true, GetParam()));
}

// The player who waits to be pushed out lands last; the zone lets him stand a minute where he
// landed.
TEST(SurvivalPace, ThePlayerLastOutHasAMinuteBeforeTheZoneMoves) {
  constexpr float kGrace = 60;
  Driver driver(SurvivalOptions(2));
  EnterSurvival(driver);
  const auto round = ServiceOf<game::IGameRoundController>(driver);
  driver.WaitUntil([&] { return round->RoundInProgress(); }, "the flight");
  const float flight = Time::Now();
  ProtectPlayer(driver);
  driver.WaitVisible("JumpButton", 120);
  const auto zone = ServiceOf<game::IDeathAreaController>(driver);
  const float diameter = zone->Diameter();
  const Vec3 centre = zone->Position();
  const Vec3 landing = PlayerOf(driver)->Position();
  fmt::print(
      "Landed {:.0f} s into the flight, {:.0f} m from the centre of a zone {:.0f} m across.\n",
      Time::Now() - flight, Length(Flat(landing - centre)), diameter);
  EXPECT_LT(Length(Flat(landing - centre)), diameter / 2);
  driver.Wait(kGrace);
  EXPECT_EQ(zone->Diameter(), diameter);
  EXPECT_EQ(zone->Position(), centre);
}

}  // namespace
}  // namespace ringfall
