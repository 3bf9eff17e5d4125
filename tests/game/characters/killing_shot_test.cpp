#include "game/bots/bot_match.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/marksman.h"
#include "kestrel/scene/time.h"
#include "testing/shot_frames.h"

// The news of a bot's death may come to the shooter before the bullet that killed it gets to the
// bot's copy: the master judges the bullet as it gets to the bot, and the news is read first in the
// frame that the shooter's bullet gets to the copy. That bullet still shows him its hit; those that
// he fired after it, still on their way, do not.
namespace ringfall::game {
namespace {

// Metres, and milliseconds each way: a 5.56 mm bullet flies half a second, in which two more
// follow.
constexpr float kRange = 100;
constexpr int kDelay = 0;
constexpr int kFramesBetweenShots = 5;
constexpr int kShots = 3;
// Near, over a slow network: each shot gets to the copy long before the news of what it did.
constexpr float kNear = 20;
constexpr int kSlowDelay = 100;
// Seconds that a bot is spared where it is simulated: longer than a shot takes to get there.
constexpr float kSpared = 1;
// Before the first shot, for the aim to come to rest.
constexpr int kSettleFrames = 30;

// Bob fires at a bot, or at Ann, far away, that one hit kills, and counts the hit markers on its
// copy.
class KillingShot : public testing::Test, public Listener {
 protected:
  explicit KillingShot(int delay = kDelay) : _marksman({.Delay = relay::Millis(delay)}) {
    _marksman.Arm("SCARb");
  }

  void Watch(std::shared_ptr<ICharacter> victim) {
    _victim = std::move(victim);
    _marksman.Ann().Wait(4);
    _copy = CharacterOf(_bob, _victim->Id());
    _copy->AvatarHittingController()->OnHit.Add(this, [this](int attacker) {
      _bob.Engine();
      _markers += attacker == _bobId && _markerShots.IsNewShot(Time::Frame());
    });
    _copy->Model()->OnDie.Add(this, [this](EHitType, EDamageType, EWeaponType, int, int,
                                           const std::vector<int>&) { _told = true; });
    _victim->Model()->OnDie.Add(
        this, [this](EHitType, EDamageType, EWeaponType, int killer, int, const std::vector<int>&) {
          _kills += killer == _bobId;
        });
    PlayerOf(_bob)->WeaponsContainer()->OnCurrentWeaponShot.Add(
        this, [this] { _shotsBeforeTheNews += !_told; });
    _marksman.Ann().Engine();
    _victim->Model()->SetHp(1);
  }

  void WatchABot(float range = kRange) {
    auto bot = _marksman.NewBot();
    Park(*bot, Marksman::Place(range));
    Watch(std::move(bot));
  }

  // Bob's shots, `kFramesBetweenShots` apart; `frame` is told each frame's number from the first
  // shot on, on Ann's client.
  void Fire(const std::function<void(int frame)>& frame = [](int) {}) {
    drive::Thumbs thumbs(_bob);
    const Vec3 chest = _copy->Position() + kUp * 1.2f;
    Tapping trigger(_bob, "ShotButton");
    for (int each = -kSettleFrames; each < kShots * kFramesBetweenShots; ++each) {
      thumbs.AimAt(chest);
      trigger.Frame(each >= 0 && each % kFramesBetweenShots == 0);
      _bob.Step();
      _marksman.Ann().Engine();
      frame(each);
    }
    trigger.Release();
    _bob.Wait(1.5f);
  }

  Marksman _marksman;
  std::shared_ptr<ICharacter> _victim;
  drive::Driver& _bob = _marksman.Bob();
  int _bobId = PlayerOf(_bob)->Id();
  std::shared_ptr<ICharacter> _copy;
  ShotFrames _markerShots{2};
  int _markers = 0, _kills = 0, _shotsBeforeTheNews = 0;
  bool _told = false;
};

class KillingShotAt : public KillingShot, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Victims, KillingShotAt, testing::Bool(),
                         [](const auto& bot) { return bot.param ? "Bot" : "Player"; });

TEST_P(KillingShotAt, ShowsItsHitThoughTheDeathIsToldFirstAndNoLaterShotDoes) {
  if (GetParam()) {
    WatchABot();
  } else {
    const auto ann = _marksman.AnnPlayer();
    ann->Model()->SetPosition(Marksman::Place(kRange), true);
    Watch(ann);
  }
  Fire();
  ASSERT_EQ(_kills, 1);
  // The shot that killed, and those after it, were on their way when the death was told.
  ASSERT_EQ(_shotsBeforeTheNews, kShots);
  EXPECT_EQ(_markers, 1);
}

// Killed by the zone, not by a bullet, while all of Bob's are on their way: none shows a hit.
TEST_F(KillingShot, NoneOfTheShotsOnTheirWayToABotThatTheZoneKillsShowsAHit) {
  WatchABot();
  Fire([this](int frame) {
    if (frame == (kShots - 1) * kFramesBetweenShots + 1) {
      _victim->Model()->TakeDamage(1, EHitType::Normal, EDamageType::DeathArea, EWeaponType::None,
                                   0, _victim->Id());
    }
  });
  ASSERT_FALSE(_victim->Model()->IsLive());
  ASSERT_EQ(_kills, 0);
  EXPECT_EQ(_markers, 0);
}

class KillingShotNear : public KillingShot {
 protected:
  KillingShotNear() : KillingShot(kSlowDelay) {}
};

// A bot's copy knows its hit points, and a bot wears no armor: the copy that the shooter's own
// hit leaves none is dead to his later shots, which pass it by as they pass the bot where it is
// simulated, though the news of its death is still on its way.
TEST_F(KillingShotNear, NoShotAfterTheOneThatLeavesABotNoHitPointsShowsAHit) {
  WatchABot(kNear);
  Fire();
  ASSERT_EQ(_kills, 1);
  ASSERT_EQ(_shotsBeforeTheNews, kShots);
  EXPECT_EQ(_markers, 1);
}

// The news of a death may come later than a report that the bot has no hit points left, the first
// being lost and sent again: from that report on, the copy is dead to every shot.
TEST_F(KillingShotNear, NoShotShowsAHitOnABotThatAReportTellsHasNoHitPointsLeft) {
  WatchABot(kNear);
  // No death, and so no news of one.
  _victim->Model()->SetHp(0);
  _marksman.Ann().Wait(1);
  Fire();
  EXPECT_EQ(_markers, 0);
}

// A player's copy knows its owner's hit points and armor: a hit takes what armor is left, and the
// next that leaves no hit points is the last to show the shooter a hit, while the news of the death
// is still on its way.
class KillingShotNearAPlayer : public KillingShotNear, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Armor, KillingShotNearAPlayer, testing::Values(0, 1));

TEST_P(KillingShotNearAPlayer, NoShotAfterTheOneThatLeavesNoHitPointsShowsAHit) {
  const int armor = GetParam();
  const auto ann = _marksman.AnnPlayer();
  ann->Model()->SetPosition(Marksman::Place(kNear), true);
  Watch(ann);
  ann->Model()->SetArmor(armor);
  _marksman.Ann().Wait(1);
  Fire();
  ASSERT_EQ(_kills, 1);
  ASSERT_EQ(_shotsBeforeTheNews, kShots);
  EXPECT_EQ(_markers, 1 + armor);
}

// The bot had hit points enough, which the copy did not yet know as the first hit came: the copy,
// dead to the shooter's shots for a while, takes them again once a report tells of them.
TEST_F(KillingShotNear, ABotWithHitPointsEnoughIsHitAgainOnceAReportTellsOfThem) {
  WatchABot(kNear);
  Fire([this](int frame) {
    if (frame == 0) {
      _victim->Model()->SetHp(_victim->Model()->MaxHp());
    }
  });
  ASSERT_EQ(_kills, 0);
  // The first, and the last, which got there after the report: the one between passed by.
  EXPECT_GE(_markers, kShots - 1);
}

// The master leaves while the copy is dead to the shooter's shots: the bot, now simulated on his
// client, takes them again.
TEST_F(KillingShotNear, ABotForeseenDeadIsHitOnceItIsSimulatedHere) {
  WatchABot(kNear);
  // Where the bot is simulated, the first shot does nothing.
  _victim->AvatarHittingController()->SetInvulnerability(kSpared);
  const Vec3 chest = _copy->Position() + kUp * 1.2f;
  const auto fireOnce = [&] {
    drive::Thumbs thumbs(_bob);
    Tapping trigger(_bob, "ShotButton");
    for (int each = -kSettleFrames; each < kFramesBetweenShots; ++each) {
      thumbs.AimAt(chest);
      trigger.Frame(each == 0);
      _bob.Step();
    }
    trigger.Release();
  };
  fireOnce();
  ASSERT_EQ(_markers, 1);
  _marksman.AnnLeaves();
  const auto bot = std::dynamic_pointer_cast<IBot>(_copy);
  _bob.WaitUntil([&] { return bot->IsLocal(); }, "the bot", 5);
  ASSERT_TRUE(_copy->Model()->IsLive());
  fireOnce();
  _bob.Wait(1);
  EXPECT_FALSE(_copy->Model()->IsLive());
}

}  // namespace
}  // namespace ringfall::game
