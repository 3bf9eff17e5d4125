#include "drive/autoplayer.h"

#include "drive/walking.h"
#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/modes/game_window_type.h"
#include "game/modes/round/landing_area_round.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"

namespace ringfall::drive {
namespace {

using namespace game;

// Seconds.
constexpr float kFlightBeforeJump = 1;
constexpr float kRummagingTime = 3;
constexpr float kLongestWalkToBackpack = 30;
constexpr float kLongestHunt = 20;
// How long an enemy out of sight and earshot stays in mind.
constexpr float kMemory = 8;
// From noticing an enemy to the first shot at it, as a bot takes to lock on.
constexpr float kReaction = 0.8f;
// The sway of a thumb's aim: seconds a swing, and degrees either way.
constexpr float kSwayPeriod = 1.7f;
constexpr float kSway = 6;
constexpr float kStuckTime = 1;
constexpr float kDetourTime = 0.9f;
// Frames by which the sight trails a target that moves steadily across it, as the hand turns its
// share of what is left each frame.
constexpr float kAimLagFrames = (1 - Thumbs::kTurnShare) / Thumbs::kTurnShare;

// Metres.
constexpr float kHeadway = 1.5f;
constexpr float kAtBackpack = 1.2f;
constexpr float kWorthADetour = 15;
constexpr float kAnyDistance = 1e6f;
constexpr float kTargetRadius = 0.5f;
// Within these an enemy is seen, where nothing stands between, or heard through a wall.
constexpr float kSightRange = 100;
constexpr float kEarshot = 20;
// Metres a second.
constexpr float kBulletSpeed = 200;

// Depths in the zone at which the player starts and stops heading for its centre.
constexpr float kUnsafeDepth = 0.8f;
constexpr float kSafeDepth = 0.55f;
// With nothing to do, the player keeps within this depth, where the fighting comes to.
constexpr float kIdleDepth = 0.3f;
constexpr int kHurtHp = 60;
// Degrees; successive detours never repeat a direction.
constexpr float kDetourTurn = 137.5f;
// Of the view, either side of where the player looks.
constexpr float kHalfView = 45;
// Degrees a second that a player standing still turns to look around.
constexpr float kLookingAround = 60;

}  // namespace

void Autoplayer::Act() {
  Container& scene = _driver.SceneContainer();
  _zone = ReadZone(scene);
  if (!_thumbs.HaveControl() ||
      scene.Resolve<IGameRoundLandingAreaController>()->RoundInProgress()) {
    WaitForControl();
  } else if (const auto player = _thumbs.Player(); IsFalling(*player)) {
    Fall(*player);
  } else {
    Battle(*player);
  }
  _buttons.EndFrame();
}

void Autoplayer::WaitForControl() {
  _thumbs.Stand();
  if (_driver.IsPressable("AirdropButton") &&
      (_secondsOverDropArea += Time::Delta()) > kFlightBeforeJump) {
    _buttons.Tap("AirdropButton", 1);
  }
  if (_driver.SceneContainer().Resolve<IGameWindowFsm>()->CurrentState() !=
      EGameWindowType::NothingWindow) {
    _buttons.Tap("Close", 1);
  }
}

void Autoplayer::Fall(const Character& player) {
  _backpack.reset();
  const Vec3 way =
      Flat(ChooseBackpack(player, kAnyDistance).value_or(_zone.Center) - player.Position());
  if (Length(way) < kAtBackpack) {
    _thumbs.Stand();
    return;
  }
  _thumbs.Face(Normalized(way) - kUp / 2.0f);
  _thumbs.Walk(way);
}

void Autoplayer::Battle(const Character& player) {
  const auto enemies = ListEnemies(_driver.SceneContainer(), player);
  const float reach = 2.5f * SureRangeOf(player);
  // An enemy who blinks has just come back and cannot be hurt yet: nobody wastes shots on him.
  const auto seen = std::ranges::find_if(enemies, [&](const auto& enemy) {
    return Distance(enemy->Position(), player.Position()) < reach && !enemy->IsInvulnerability() &&
           Notices(player, *enemy) && CanSee(player, *enemy);
  });
  const bool isInSight = seen != enemies.end();
  const Character* prey = isInSight ? seen->get() : ChoosePrey(KnownEnemies(player, enemies));

  Equip(player);
  const auto goal = ChooseGoal(player, prey, isInSight);
  const auto way = goal ? WayTo(player, *goal) : std::nullopt;
  way ? _thumbs.Walk(*way) : _thumbs.Stand();
  if (isInSight) {
    _preyId = prey->Id();
    Shoot(player, *prey);
    return;
  }
  _lastSighting.reset();
  if (way) {
    _thumbs.Face(*way);
  } else {
    _lookYaw += kLookingAround * Time::Delta();
    _thumbs.Face(Euler(0, _lookYaw, 0) * kForward);
  }
  if (player.Model()->Hp() < kHurtHp && !_isHeadingForZone) {
    _buttons.Tap("AidKitButton", 8);
  }
}

// In a Survival the player turns to an enemy that he hears or that comes into his view, and keeps
// to the one he is fighting.
bool Autoplayer::Notices(const Character& player, const Character& enemy) const {
  if (!IsSurvival(_driver.SceneContainer())) {
    return true;
  }
  const Vec3 offset = Flat(enemy.Position() - player.Position());
  const Vec3 view = Flat(Camera::Main().Object().Forward());
  return Length(offset) < kEarshot || (_lastSighting && _lastSighting->Id == enemy.Id()) ||
         Angle(offset, view) < kHalfView;
}

// A Survival's field is wide and marks nobody: there the player knows only of the enemies he
// sees or hears, and for a while of the one he was after. A Deathmatch arena is small, and whoever
// is in it is soon found.
std::vector<std::shared_ptr<ICharacter>> Autoplayer::KnownEnemies(
    const Character& player, std::vector<std::shared_ptr<Character>> enemies) {
  if (!IsSurvival(_driver.SceneContainer())) {
    return enemies;
  }
  std::erase_if(enemies, [&](const auto& enemy) {
    const float distance = Distance(enemy->Position(), player.Position());
    if (distance < kEarshot || (distance < kSightRange && CanSee(player, *enemy))) {
      _knownAt[enemy->Id()] = Time::Now();
      return false;
    }
    const auto known = _knownAt.find(enemy->Id());
    return enemy->Id() != _preyId || known == _knownAt.end() ||
           Time::Now() - known->second > kMemory;
  });
  return enemies;
}

// Keeps to one enemy, since the way to the nearest often leads nearer to another and back again.
const ICharacter* Autoplayer::ChoosePrey(const std::vector<std::shared_ptr<Character>>& enemies) {
  auto prey = std::ranges::find(enemies, _preyId, &Character::Id);
  _secondsHunting += Time::Delta();
  if (prey == enemies.end() || _secondsHunting > kLongestHunt) {
    const bool givesUpNearest = prey == enemies.begin() && enemies.size() > 1;
    prey = enemies.begin() + (givesUpNearest ? 1 : 0);
    _secondsHunting = 0;
  }
  if (prey == enemies.end()) {
    return nullptr;
  }
  _preyId = (*prey)->Id();
  return prey->get();
}

void Autoplayer::Shoot(const Character& player, const Character& enemy) {
  const Sighting now{enemy.Id(), ChestOf(enemy) - ChestOf(player)};
  const auto last = std::exchange(_lastSighting, now);
  if (!last || last->Id != now.Id) {
    _secondsAiming = 0;
  }
  _secondsAiming += Time::Delta();
  const Vec3 drift =
      last && last->Id == now.Id ? Flat(now.Offset - last->Offset) / Time::Delta() : Vec3(0);
  const float distance = Length(now.Offset);
  // The copy of an enemy simulated elsewhere already stands where a shot fired now finds him: the
  // player aims at what he sees. One simulated here is met where he will be as the bullet gets
  // there.
  const float flight = enemy.IsLocal() ? distance / kBulletSpeed : 0;
  const float aimLag = kAimLagFrames * Time::Delta();
  const float degreesOff =
      _thumbs.AimAt(ChestOf(enemy) + drift * (aimLag + flight) + Sway(now.Offset));
  const float lagDegrees = std::atan2(Length(drift) * aimLag, distance) * kRadToDeg;
  const bool hasReacted = _secondsAiming > kReaction || !IsSurvival(_driver.SceneContainer());
  if (hasReacted && degreesOff < std::atan2(kTargetRadius, distance) * kRadToDeg + lagDegrees + 1) {
    _buttons.Hold("ShotButton");
    _buttons.Hold("FistAttackButton");
  }
}

// A thumb on glass holds no sight still: in a Survival the aim wanders around the target, as a
// newcomer's does. Across the line of sight, in metres at the target.
Vec3 Autoplayer::Sway(const Vec3& sight) const {
  if (!IsSurvival(_driver.SceneContainer()) || Length(Flat(sight)) < kTargetRadius) {
    return Vec3(0);
  }
  const float phase = Time::Now() * 2 * kPi / kSwayPeriod;
  const Vec3 across = Normalized(glm::cross(kUp, Flat(sight)));
  const float reach = Length(sight) * std::tan(kSway * kDegToRad);
  return across * (reach * std::sin(phase)) + kUp * (reach * std::sin(1.618f * phase + 1));
}

// The slot that is in hand cannot be pressed, or does no harm.
void Autoplayer::Equip(const Character& player) {
  if (IsLoaded(player.WeaponsContainer()->CurrentWeapon())) {
    return;
  }
  if (CarriesLoadedWeapon(player)) {
    _buttons.Tap("WeaponSlot1", 1);
    _buttons.Tap("WeaponSlot2", 1.3f);
  } else if (!player.WeaponsContainer()->HasWeapon() || _driver.IsPressable("ShotButton")) {
    _buttons.Tap("FistsButton", 3);
  }
}

std::optional<Vec3> Autoplayer::ChooseGoal(const Character& player, const Character* prey,
                                           bool isInSight) {
  _isHeadingForZone =
      _zone.Depth(player.Position()) > (_isHeadingForZone ? kSafeDepth : kUnsafeDepth);
  if (_isHeadingForZone) {
    _backpack.reset();
    return _zone.Center;
  }
  const bool isArmed = CarriesLoadedWeapon(player);
  if (!isInSight || !isArmed) {
    if (const auto backpack = ChooseBackpack(player, isArmed ? kWorthADetour : kAnyDistance)) {
      return IsRummaging(player, *backpack) ? std::nullopt : backpack;
    }
  }
  if (prey == nullptr) {
    const Zone circle = ReadCircle(_driver.SceneContainer());
    return circle.Depth(player.Position()) > kIdleDepth ? std::optional(circle.Center)
                                                        : std::nullopt;
  }
  if (isInSight && Distance(prey->Position(), player.Position()) < SureRangeOf(player)) {
    return std::nullopt;
  }
  if (_zone.Depth(prey->Position()) > kUnsafeDepth) {
    return _zone.Center;
  }
  return prey->Position();
}

std::optional<Vec3> Autoplayer::ChooseBackpack(const Character& player, float reach) {
  if (_backpack &&
      (_secondsAtBackpack > kRummagingTime || _secondsToBackpack > kLongestWalkToBackpack)) {
    _visitedBackpacks.push_back(*std::exchange(_backpack, std::nullopt));
  }
  if (_backpack) {
    return _backpack;
  }
  _secondsToBackpack = _secondsAtBackpack = 0;
  for (const Vec3& place : ListBackpacks(_driver.SceneContainer())) {
    const float distance = Length(Flat(place - player.Position()));
    if (distance < reach && _zone.Depth(place) < kUnsafeDepth &&
        std::ranges::count(_visitedBackpacks, place) == 0) {
      reach = distance;
      _backpack = place;
    }
  }
  return _backpack;
}

// Survival loots by itself; on the training ground a weapon has to be picked from the list.
bool Autoplayer::IsRummaging(const Character& player, const Vec3& backpack) {
  if (Length(Flat(backpack - player.Position())) > kAtBackpack) {
    _secondsToBackpack += Time::Delta();
    return false;
  }
  _secondsAtBackpack += Time::Delta();
  if (_secondsAtBackpack > kRummagingTime / 2 && !CarriesLoadedWeapon(player)) {
    _buttons.Tap("Select", 0.4f);
    _buttons.Tap("Take", 0.4f);
  }
  return true;
}

// Barrels and other characters are not on the navigation mesh, so a walk can end against one.
std::optional<Vec3> Autoplayer::WayTo(const Character& player, const Vec3& goal) {
  const auto way = WayTowards(player.Position(), goal);
  if (!way || Length(Flat(player.Position() - _headway)) > kHeadway) {
    _headway = player.Position();
    _secondsWithoutHeadway = 0;
  } else if ((_secondsWithoutHeadway += Time::Delta()) > kStuckTime) {
    _secondsWithoutHeadway = 0;
    _detourYaw += kDetourTurn;
    _detourSecondsLeft = kDetourTime;
    _buttons.Tap("JumpButton", kStuckTime);
  }
  if ((_detourSecondsLeft -= Time::Delta()) > 0) {
    return Euler(0, _detourYaw, 0) * kForward;
  }
  return way;
}

}  // namespace ringfall::drive
