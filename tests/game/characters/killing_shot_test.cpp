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
// Before the first shot, for the aim to come to rest.
constexpr int kSettleFrames = 30;

TEST(KillingShot, ShowsItsHitThoughTheDeathIsToldFirstAndNoLaterShotDoes) {
  Marksman marksman({.Delay = relay::Millis(kDelay)});
  marksman.Arm("SCARb");
  const auto bot = marksman.NewBot();
  Park(*bot, Marksman::Place(kRange));
  marksman.Ann().Wait(4);
  drive::Driver& bob = marksman.Bob();
  const int bobId = PlayerOf(bob)->Id();
  const auto copy = CharacterOf(bob, bot->Id());

  Listener listener;
  int markers = 0, kills = 0, shotsBeforeTheNews = 0;
  bool told = false;
  ShotFrames markerShots(2);
  copy->AvatarHittingController()->OnHit.Add(&listener, [&](int attacker) {
    bob.Engine();
    markers += attacker == bobId && markerShots.IsNewShot(Time::Frame());
  });
  copy->Model()->OnDie.Add(&listener, [&](EHitType, EDamageType, EWeaponType, int, int,
                                          const std::vector<int>&) { told = true; });
  bot->Model()->OnDie.Add(&listener, [&](EHitType, EDamageType, EWeaponType, int killer, int,
                                         const std::vector<int>&) { kills += killer == bobId; });
  PlayerOf(bob)->WeaponsContainer()->OnCurrentWeaponShot.Add(&listener,
                                                             [&] { shotsBeforeTheNews += !told; });

  marksman.Ann().Engine();
  bot->Model()->SetHp(1);
  drive::Thumbs thumbs(bob);
  const Vec3 chest = copy->Position() + kUp * 1.2f;
  std::optional<int> finger;
  for (int frame = -kSettleFrames; frame < kShots * kFramesBetweenShots; ++frame) {
    thumbs.AimAt(chest);
    if (finger) {
      bob.LiftFinger(*std::exchange(finger, std::nullopt));
    } else if (frame >= 0 && frame % kFramesBetweenShots == 0) {
      finger = bob.FingerDown(bob.PlaceOf("ShotButton"));
    }
    bob.Step();
  }
  if (finger) {
    bob.LiftFinger(*finger);
  }
  bob.Wait(1.5f);

  ASSERT_EQ(kills, 1);
  // The shot that killed, and those after it, were on their way when the death was told.
  ASSERT_EQ(shotsBeforeTheNews, kShots);
  EXPECT_EQ(markers, 1);
}

}  // namespace
}  // namespace ringfall::game
