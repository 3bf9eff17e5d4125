#include "game/characters/marksman.h"

#include <ranges>

#include "app/private_server.h"
#include "game/bots/bot_match.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/inventory.h"
#include "game/inventory/items/item_factory.h"
#include "kestrel/physics/collider.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"
#include "kestrel/support/random.h"
#include "testing/shot_frames.h"

namespace ringfall::game {
namespace {

using drive::Driver;

constexpr int kFramesBetweenShots = 6;
constexpr int kSettleFrames = 30;
// Longer than a jump takes.
constexpr int kFramesBetweenJumps = 30;
// Frames that a shooter may take for one shot at most, with a reload between.
constexpr int kMostFramesAShot = 90;
constexpr int kRounds = 1000;
// Longer than the slowest firearm's shots at every target and range.
constexpr float kRoundSeconds = 1800;
// Hit points that no shot takes in one, not even a heavy bullet in the head.
constexpr int kToughness = 1000;
constexpr std::uint64_t kSpreadSeed = 7;

// The widest way of a copy, as Bob's client draws it, from one of his frames to the next.
class CopyTrace {
 public:
  CopyTrace(Driver& bob, std::shared_ptr<ICharacter> copy)
      : _bob(bob), _copy(std::move(copy)), _drawn(Drawn()) {}

  Vec3 Drawn() const {
    _bob.Engine();
    return _copy->AvatarTransformPoints()->Object().Position();
  }
  // After each of Bob's steps.
  void Take() {
    const Vec3 drawn = Drawn();
    _widest = std::max(_widest, Distance(drawn, std::exchange(_drawn, drawn)));
  }
  float Widest() const { return _widest; }

 private:
  Driver& _bob;
  std::shared_ptr<ICharacter> _copy;
  Vec3 _drawn;
  float _widest = 0;
};

// Where one at `position` runs to go round Bob at `radius` metres: across the line to him, and back
// onto the circle as far as it has left it.
Vec3 RoundBob(const Vec3& position, float radius) {
  const Vec3 outward = Flat(position - Marksman::kStage);
  const float off = Length(outward) - radius;
  return Normalized(glm::cross(kUp, Normalized(outward)) - Normalized(outward) * off);
}

}  // namespace

void Tapping::Frame(bool now) {
  if (_finger) {
    Release();
  } else if (now) {
    _finger = _driver->FingerDown(_driver->PlaceOf(_button));
  }
}

void Tapping::Release() {
  if (_finger) {
    _driver->LiftFinger(*std::exchange(_finger, std::nullopt));
  }
}

Marksman::Marksman(const relay::NetworkFaults& faults) {
  _party.Server().Network().SetFaults(faults);
  for (std::optional<Driver>* client : {&_ann, &_bob}) {
    client->emplace(_party, DeathmatchOptions(kRoundSeconds, 2));
    WaitUntilPlaying(**client);
    (*client)->Engine();
    SceneObject::Create("Stage").Add<BoxCollider>(Vec3(240, 2, 240), kStage - kUp);
  }
  PlayerOf(*_bob)->Model()->SetPosition(kStage, true);
  _ann->Wait(4);
  _annThumbs.emplace(*_ann);
}

Marksman::~Marksman() {
  _annThumbs.reset();
}

void Marksman::AnnLeaves() {
  _annThumbs.reset();
  _ann->Quit();
  _ann.reset();
  _bob->Engine();
}

std::shared_ptr<ICharacter> Marksman::AnnPlayer() {
  return PlayerOf(*_ann);
}

std::shared_ptr<IBot> Marksman::NewBot() {
  return ServiceOf<IBotManager>(*_ann)->CreateSpawnDetmatchBot(true);
}

Vec3 Marksman::Place(float range, float across) {
  return kStage + Vec3(across, 0, range);
}

void Marksman::Arm(const std::string& weapon) {
  const auto bob = PlayerOf(*_bob);
  std::shared_ptr<IWeapon> firearm = bob->Inventory()->Weapons()->GetWeaponByName(weapon);
  if (!firearm) {
    // Bob's copies take up no second firearm of a kind.
    const auto items = ServiceOf<IInventoryItemFactory>(*_bob);
    firearm = items->CreateWeapon(bob, weapon);
    const auto weapons = bob->Inventory()->Weapons();
    for (const auto& held : weapons->GetContainsItems()) {
      if (held->WeaponData()->WeaponType == firearm->WeaponData()->WeaponType) {
        weapons->Remove(held);
      }
    }
    // A firearm that finds no slot of its kind free is never taken into the hands.
    for (const auto& held : weapons->GetContainsItems() | std::views::reverse) {
      if (!weapons->CheckAvailablePush(firearm) && held->WeaponType() != EWeaponType::Pistol) {
        weapons->Remove(held);
      }
    }
    const auto ammo = items->CreateAmmo(bob, firearm->WeaponData()->BulletName);
    ammo->Data()->ChangeQuantity(kRounds);
    bob->Inventory()->Ammos()->Push(ammo);
    EXPECT_GE(weapons->Push(firearm), 0) << weapon;
  }
  bob->WeaponsContainer()->SetCurrentWeapon(firearm);
  _bob->Wait(1);
}

// Bob's shots may also meet Ann or a bot that stands behind another target. None may die.
void Marksman::Heal(ICharacter& target) {
  _ann->Engine();
  target.Model()->SetHp(kToughness);
  PlayerOf(*_ann)->Model()->SetHp(kToughness);
  for (const auto& bot : BotsOf(*_ann)) {
    bot->Model()->SetHp(kToughness);
  }
}

Marksman::Outcome Marksman::Shoot(ICharacter& target, const std::function<void()>& move,
                                  float ahead) {
  const auto copy = CharacterOf(*_bob, target.Id());
  const auto bob = PlayerOf(*_bob);
  int hits = 0, shots = 0, markers = 0;
  ShotFrames hitShots(kFramesBetweenShots / 2), markerShots(kFramesBetweenShots / 2);
  target.Model()->OnTakeDamage.Add(
      this, [&](EHitType, EDamageType, EWeaponType, int attacker, int) {
        hits += attacker == bob->Id() && hitShots.IsNewShot(Time::Frame());
      });
  copy->AvatarHittingController()->OnHit.Add(this, [&](int attacker) {
    _bob->Engine();
    markers += attacker == bob->Id() && markerShots.IsNewShot(Time::Frame());
  });
  bob->WeaponsContainer()->OnCurrentWeaponShot.Add(this, [&] { ++shots; });
  // Bob's client draws afresh for every series, so that his firearm spreads its shots alike in
  // each, and two series differ by how the target went, not by luck.
  _bob->Engine();
  Random::Current() = Random(kSpreadSeed);
  drive::Thumbs thumbs(*_bob);
  CopyTrace trace(*_bob, copy);
  Tapping trigger(*_bob, _bob->IsVisible("ShotButton") ? "ShotButton" : "ShotButtonForSniper");
  int frame = 0;
  for (; shots < kShots; ++frame) {
    if (frame > kMostFramesAShot * kShots) {
      ADD_FAILURE() << "Bob fired only " << shots;
      break;
    }
    _ann->Engine();
    move();
    Heal(target);
    thumbs.AimAt(trace.Drawn() + kUp * 1.2f + kRight * ahead, 1);
    trigger.Frame(frame >= kSettleFrames && frame % kFramesBetweenShots == 0);
    _bob->Step();
    trace.Take();
  }
  trigger.Release();
  if (std::getenv("RINGFALL_STORY")) {
    std::cout << shots << " shots in " << frame << " frames\n";
  }
  // Bullets still on their way may hurt it.
  Watch(
      target, [&] { Heal(target); }, 1.5f);
  target.Model()->OnTakeDamage.RemoveAll(this);
  copy->AvatarHittingController()->OnHit.RemoveAll(this);
  bob->WeaponsContainer()->OnCurrentWeaponShot.RemoveAll(this);
  return {hits, markers, trace.Widest()};
}

float Marksman::Watch(ICharacter& target, const std::function<void()>& move, float seconds,
                      float* ownerWidest) {
  CopyTrace trace(*_bob, CharacterOf(*_bob, target.Id()));
  _ann->Engine();
  Vec3 owner = target.Position();
  for (float time = 0; time < seconds; time += Driver::kFrameSeconds) {
    _ann->Engine();
    move();
    _bob->Step();
    trace.Take();
    _ann->Engine();
    if (ownerWidest) {
      *ownerWidest = std::max(*ownerWidest, Distance(target.Position(), owner));
    }
    owner = target.Position();
  }
  return trace.Widest();
}

float Marksman::CopyGap(ICharacter& target) {
  _ann->Engine();
  const Vec3 owner = target.Position();
  return Distance(CharacterOf(*_bob, target.Id())->Position(), owner);
}

std::function<void()> Marksman::AnnWalks(const Vec3& direction) {
  return [this, direction] {
    const auto ann = PlayerOf(*_ann);
    _annThumbs->Face(kStage - ann->Position());
    _annThumbs->Walk(direction);
  };
}

std::function<void()> Marksman::AnnStands() {
  return [this] {
    const auto ann = PlayerOf(*_ann);
    _annThumbs->Face(kStage - ann->Position());
    _annThumbs->Stand();
  };
}

std::function<void()> Marksman::AnnJumps(const Vec3& direction) {
  return [walk = AnnWalks(direction), frame = 0, jump = Tapping(*_ann, "JumpButton")]() mutable {
    walk();
    jump.Frame(frame++ % kFramesBetweenJumps == 0);
  };
}

std::function<void()> Marksman::AnnCircles() {
  _ann->Engine();
  const float radius = Length(Flat(AnnPlayer()->Position() - kStage));
  return [this, radius] {
    const auto ann = PlayerOf(*_ann);
    _annThumbs->Face(kStage - ann->Position());
    _annThumbs->Walk(RoundBob(ann->Position(), radius));
  };
}

std::function<void()> Marksman::BotCircles(IBot& bot) {
  const float radius = Length(Flat(bot.Position() - kStage));
  return [&bot, radius] { BotRuns(bot, RoundBob(bot.Position(), radius)); };
}

void Marksman::BotRuns(IBot& bot, const Vec3& direction) {
  const auto avatar = bot.ControllersContainer()->AvatarController();
  avatar->SetNavMeshAgentState(false);
  avatar->SetIntepolatePosition(bot.Position() + Normalized(direction) * 100.f, kRunSpeed);
}

void Marksman::BotStands(IBot& bot) {
  bot.ControllersContainer()->AvatarController()->SetIntepolatePosition(std::nullopt, 0);
}

}  // namespace ringfall::game
