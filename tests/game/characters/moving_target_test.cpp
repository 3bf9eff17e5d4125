#include "app/private_server.h"
#include "drive/thumbs.h"
#include "game/bots/bot_match.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/inventory/inventory.h"
#include "kestrel/physics/collider.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"
#include "relay/transport/memory_network.h"

namespace ringfall::game {
namespace {

using drive::Driver;

constexpr int kShots = 15;
constexpr int kFramesBetweenShots = 6;
// Metres, and metres a second.
constexpr float kRange = 20;
constexpr float kRunSpeed = 5;
// A share of the hits on a target that stands.
constexpr float kFairShare = 0.7f;

// Ann is the room's master; Bob shoots, from 20 m, at her or at one of her bots, as he sees it.
// The server takes the parameter's milliseconds each way.
class MovingTarget : public testing::TestWithParam<int>, public Listener {
 protected:
  MovingTarget() {
    _party.Server().Network().SetFaults({.Delay = relay::Millis(GetParam())});
    for (std::optional<Driver>* client : {&_ann, &_bob}) {
      client->emplace(_party, DeathmatchOptions(300, 2));
      WaitUntilPlaying(**client);
      (*client)->Engine();
      SceneObject::Create("Stage").Add<BoxCollider>(Vec3(80, 2, 80), kStage - kUp);
    }
    PlayerOf(*_bob)->Model()->SetPosition(kStage, true);
    _ann->Wait(4);
  }

  // Of the shots that Bob fires at the target's copy: how many hurt the target where that is
  // decided, and in how many frames Bob's own bullets met the copy, which shows him a hit marker.
  struct Outcome {
    int Hits = 0;
    int Markers = 0;
  };

  // Bob aims at the copy's drawn chest each frame, or `ahead` metres to its right. Each frame,
  // `move` makes the target go on.
  Outcome Shoot(ICharacter& target, const std::function<void()>& move, float ahead = 0) {
    const auto copy = CharacterOf(*_bob, target.Id());
    const auto bob = PlayerOf(*_bob);
    int hits = 0, shots = 0, markers = 0;
    // A bullet may go on through one hit zone into another.
    std::optional<uint64_t> lastHit;
    target.Model()->OnTakeDamage.Add(
        this, [&](EHitType, EDamageType, EWeaponType, int attacker, int) {
          const uint64_t frame = Time::Frame();
          if (attacker == bob->Id() && (!lastHit || frame - *lastHit >= kFramesBetweenShots / 2)) {
            ++hits;
            lastHit = frame;
          }
        });
    std::optional<uint64_t> lastMarker;
    copy->AvatarHittingController()->OnHit.Add(this, [&](int attacker) {
      if (attacker == bob->Id() && std::exchange(lastMarker, Time::Frame()) != Time::Frame()) {
        ++markers;
      }
    });
    bob->WeaponsContainer()->OnCurrentWeaponShot.Add(this, [&] { ++shots; });
    drive::Thumbs thumbs(*_bob);
    const auto chest = [&] {
      _bob->Engine();
      return copy->AvatarTransformPoints()->Object().Position() + kUp * 1.2f;
    };
    std::optional<int> finger;
    Vec3 drawn = chest();
    _widestStep = 0;
    for (int frame = 0; shots < kShots; ++frame) {
      if (frame > 60 * kShots) {
        ADD_FAILURE() << "Bob fired only " << shots;
        break;
      }
      _ann->Engine();
      move();
      if (target.Model()->Hp() < target.Model()->MaxHp()) {
        target.Model()->SetHp(target.Model()->MaxHp());
      }
      thumbs.AimAt(chest() + kRight * ahead);
      if (finger) {
        _bob->LiftFinger(*std::exchange(finger, std::nullopt));
      } else if (frame >= kSettleFrames && frame % kFramesBetweenShots == 0) {
        finger = _bob->FingerDown(_bob->PlaceOf("ShotButton"));
      }
      _bob->Step();
      _speed = Length(target.Model()->Velocity());
      _widestStep = std::max(_widestStep, Distance(chest(), std::exchange(drawn, chest())));
    }
    if (finger) {
      _bob->LiftFinger(*finger);
    }
    _bob->Wait(1);
    target.Model()->OnTakeDamage.RemoveAll(this);
    copy->AvatarHittingController()->OnHit.RemoveAll(this);
    bob->WeaponsContainer()->OnCurrentWeaponShot.RemoveAll(this);
    return {hits, markers};
  }

  // Ann runs sideways from the start, facing Bob, while he shoots.
  Outcome ShootAnnRunning(float ahead = 0) {
    const auto ann = PlayerOf(*_ann);
    ann->Model()->SetPosition(kStart, true);
    _ann->Wait(1);
    drive::Thumbs thumbs(*_ann);
    return Shoot(
        *ann,
        [&] {
          thumbs.Face(kStage - ann->Position());
          thumbs.Walk(kRight);
        },
        ahead);
  }

  // The bot runs sideways from the start as it goes on a copy: along the ground, telling its model
  // how fast, while Bob shoots.
  Outcome ShootBotRunning(IBot& bot, float ahead = 0) {
    Park(bot, kStart);
    _ann->Wait(1);
    const auto avatar = bot.ControllersContainer()->AvatarController();
    avatar->SetNavMeshAgentState(false);
    avatar->SetIntepolatePosition(kStart + kRight * 3.f * kRange, kRunSpeed);
    return Shoot(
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

  inline static const Vec3 kStage{0, 300, 0};
  // Where the target starts to run, and where it stands still.
  inline static const Vec3 kStart = kStage + Vec3(-12, 0, kRange);
  inline static const Vec3 kMark = kStage + Vec3(0, 0, kRange);
  static constexpr int kSettleFrames = 30;
  // Metres: past the copy's arm, by about a runner's way while a bullet crosses the range.
  static constexpr float kAhead = 0.8f;

  drive::Party _party;
  std::optional<Driver> _ann, _bob;
  // Of the target at the last shot; and metres, the longest way of its copy from one frame to the
  // next while it was shot at.
  float _speed = 0;
  float _widestStep = 0;
};

INSTANTIATE_TEST_SUITE_P(Delays, MovingTarget, testing::Values(0, 60),
                         [](const auto& delay) { return fmt::format("{}ms", delay.param); });

TEST_P(MovingTarget, APlayerWhoRunsSidewaysIsHitAsOftenAsOneWhoStands) {
  const auto ann = PlayerOf(*_ann);
  ann->Model()->SetPosition(kMark, true);
  _ann->Wait(1);
  const Outcome standing = Shoot(*ann, [] {});
  const Outcome running = ShootAnnRunning();
  EXPECT_NEAR(_speed, kRunSpeed, 0.1f);
  // Also as it starts to run.
  std::cout << "its copy went at most " << _widestStep << " m in a frame\n";
  EXPECT_LE(_widestStep, 2 * kRunSpeed * Driver::kFrameSeconds);
  ExpectFairShare("a player", standing, running);
  ExpectNoFalseHits("a player", ShootAnnRunning(kAhead));
}

// A submachine gun's bullet is a third slower than the rifle's for which a copy is led: Bob still
// sees the hits on a runner that count, and no others.
TEST_P(MovingTarget, ASlowerBulletShowsAsManyHitsOnARunnerAsCount) {
  const auto bob = PlayerOf(*_bob);
  bob->WeaponsContainer()->SetCurrentWeapon(bob->Inventory()->Weapons()->GetWeaponByName("MP5"));
  const Outcome running = ShootAnnRunning();
  std::cout << "a player shot with a submachine gun at " << GetParam() << " ms: " << running.Hits
            << " of " << kShots << " counted; Bob saw hits on " << running.Markers << "\n";
  EXPECT_NEAR(running.Markers, running.Hits, kShots / 5);
}

TEST_P(MovingTarget, ABotThatRunsIsHitAsOftenAsOneThatStands) {
  const auto bot = ServiceOf<IBotManager>(*_ann)->CreateSpawnDetmatchBot(true);
  Park(*bot, kMark);
  _ann->Wait(4);
  const Outcome standing = Shoot(*bot, [] {});
  const Outcome running = ShootBotRunning(*bot);
  EXPECT_NEAR(_speed, kRunSpeed, 0.3f);
  ExpectFairShare("a bot", standing, running);
  ExpectNoFalseHits("a bot", ShootBotRunning(*bot, kAhead));
}

}  // namespace
}  // namespace ringfall::game
