#include "game/characters/hitting/hit_collider.h"

#include "game/characters/network/shot_lead.h"
#include "game/inventory/bullets/bullet.h"
#include "game/loot/backpacks/drop_item_view.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/collision_world.h"
#include "kestrel/scene/scene_object.h"
#include "services/network/network_client.h"

namespace ringfall::game {
namespace {

// Seconds of the room's clock that a trail goes back: longer than a shot's way to its victim
// on any network where one can play.
constexpr double kTrailSeconds = 2;
// Seconds: shot times that differ by less are of the same shot, whatever rounding they took on the
// way. Less than any firearm's cooldown.
constexpr double kSameShot = 0.005;
// Seconds: the furthest past its last remembered place that a character is reckoned to go on at its
// pace. A bullet's step may reach a frame and a step beyond the last frame.
constexpr double kMostAhead = 0.1;

DropItemView* BackpackOf(const Collider& trigger) {
  const SceneObject& object = trigger.Object();
  return object.Tag() == kDropItemTag ? object.GetInParents<DropItemView>() : nullptr;
}

}  // namespace

void HitCollider::SetCollisionState(bool state) {
  if (state) {
    _killingShot.reset();
  }
  for (const HitColliderInfo& zone : _hitColliderInfos) {
    zone.Collider->SetEnabled(state);
  }
}

void HitCollider::Hit(int ownerId, WeaponDataPtr weaponData, int damage) {
  _collisionAction(ownerId, damage, std::move(weaponData), EHitType::Normal, nullptr, std::nullopt);
}

void HitCollider::TakeBulletFiredBeforeDeath(IBullet& bullet, const Vec3& at, float deltaTime) {
  if (!_killingShot || !_killingShot->ShotTime || _killingShot->ShooterId != bullet.OwnerId() ||
      _hitColliderInfos.empty() ||
      StampDifference(bullet.ShotTime(), *_killingShot->ShotTime) >= kSameShot) {
    return;
  }
  const Vec3 step = bullet.Direction().value_or(Vec3(0)) * bullet.Speed() * deltaTime;
  if (glm::dot(Object().Position() - at, step) <= glm::dot(step, step)) {
    TakeBullet(bullet, _hitColliderInfos.front().Collider.Get());
  }
}

// It joins the judged characters of its own engine as it next updates.
void HitCollider::SetJudgesShots(bool judges) {
  if (std::exchange(_judgesShots, judges) == judges) {
    return;
  }
  _trail.clear();
  if (!judges && _judged) {
    std::exchange(_judged, nullptr)->Remove(*this);
  }
}

Vec3 HitCollider::PositionAt(double time) const {
  const auto after = std::ranges::upper_bound(_trail, time, {}, &Place::Time);
  if (after == _trail.end()) {
    return _trail.empty()
               ? Object().Position()
               : _trail.back().Position + Pace() * static_cast<float>(std::clamp(
                                                       time - _trail.back().Time, 0.0, kMostAhead));
  }
  if (after == _trail.begin()) {
    return after->Position;
  }
  const Place& before = *std::prev(after);
  const auto share = static_cast<float>((time - before.Time) / (after->Time - before.Time));
  return Lerp(before.Position, after->Position, share);
}

// From the last two places remembered.
Vec3 HitCollider::Pace() const {
  if (_trail.size() < 2) {
    return Vec3(0);
  }
  const Place& last = _trail.back();
  const Place& before = _trail[_trail.size() - 2];
  return (last.Position - before.Position) / static_cast<float>(last.Time - before.Time);
}

std::optional<HitCollider::ZoneHit> HitCollider::Cast(const Vec3& from, const Vec3& to,
                                                      const Vec3& offset) const {
  std::vector<Collider*> zones;
  for (const HitColliderInfo& zone : _hitColliderInfos) {
    if (zone.Collider && zone.Collider->IsEnabled() &&
        zone.Collider->Object().IsActiveInHierarchy()) {
      zones.push_back(zone.Collider.Get());
    }
  }
  const auto hit = CollisionWorld::CastAt(zones, from - offset, to - offset);
  return hit ? std::optional(ZoneHit{hit->Other, hit->Point + offset}) : std::nullopt;
}

// Once whatever moves the character in a frame has moved it.
void HitCollider::LateUpdate(float) {
  _shown = Object().Position();
  if (!_copies) {
    _copies = &ShownCopies::Current();
    _copies->Add(*this);
  }
  if (!_judgesShots) {
    return;
  }
  if (!_judged) {
    _judged = &JudgedCharacters::Current();
    _judged->Add(*this);
  }
  Remember();
}

void HitCollider::OnDisable() {
  SetJudgesShots(false);
  if (_copies) {
    std::exchange(_copies, nullptr)->Remove(*this);
  }
}

// The trail takes a place each frame, by the room's clock; one that goes back drops what follows.
void HitCollider::Remember() {
  const double now = services::NetworkClient::ServerTime();
  while (!_trail.empty() && _trail.back().Time >= now) {
    _trail.pop_back();
  }
  while (!_trail.empty() && _trail.front().Time < now - kTrailSeconds) {
    _trail.pop_front();
  }
  // A body is shown a step behind where the physics has brought it, which is where it is told to
  // be; a copy of it elsewhere stands where it is told to be.
  auto* body = Object().Get<PhysicsBody>();
  _trail.push_back({now, body ? body->Position() : Object().Position()});
}

void HitCollider::OnContact(const Contact& contact) {
  const std::string& tag = contact.Other.Tag();
  if (tag == kBulletTag) {
    TakeBullet(contact);
  } else if (tag != kPlayerTag && tag != kNotAGroundTag) {
    _touchGroundAction();
  }
}

void HitCollider::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() == kDeathAreaTag) {
    _exitOnDeathArea(true);
  } else if (DropItemView* view = BackpackOf(other)) {
    Reach(*view);
  }
}

void HitCollider::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() == kDeathAreaTag) {
    _exitOnDeathArea(false);
  } else if (DropItemView* view = BackpackOf(other)) {
    Leave(view);
  }
}

void HitCollider::TakeBullet(const Contact& contact) {
  IBullet* bullet = contact.Other.Get<IBullet>();
  if (bullet != nullptr && !bullet->PassesBy(Object(), contact.Point)) {
    TakeBullet(*bullet, contact.OwnCollider);
  }
}

void HitCollider::TakeBullet(IBullet& bullet, Collider* zoneCollider) {
  const auto zone = std::ranges::find(_hitColliderInfos, Handle<Collider>(zoneCollider),
                                      &HitColliderInfo::Collider);
  if (zone != _hitColliderInfos.end()) {
    const int damage = TruncateToInt(static_cast<float>(bullet.Damage()) * zone->DamageModidier);
    _collisionAction(bullet.OwnerId(), damage, bullet.OwnerWeaponData(), zone->HitType,
                     {&bullet, &IBullet::Despawn}, bullet.ShotTime());
  }
}

void HitCollider::Reach(DropItemView& view) {
  const auto dropItem = view.DropItem();
  if (!dropItem) {
    return;
  }
  const Handle<DropItemView> handle(view);
  std::erase_if(_dropItemsViews, [&](const Reached& each) { return each.View == handle; });
  _dropItemsViews.push_back({handle, dropItem});
  dropItem->OnItemDestroy.AddOnce({this, [this, handle] { Leave(handle); }});
  _dropItemAction(dropItem, true);
}

void HitCollider::Leave(const Handle<DropItemView>& view) {
  const auto reached = std::ranges::find(_dropItemsViews, view, &Reached::View);
  if (reached == _dropItemsViews.end()) {
    return;
  }
  const auto dropItem = reached->Item.lock();
  _dropItemsViews.erase(reached);
  if (dropItem) {
    _dropItemAction(dropItem, false);
  }
}

void ShownCopies::Add(HitCollider& copy) {
  _copies.emplace_back(copy);
}

void ShownCopies::Remove(const HitCollider& copy) {
  std::erase_if(_copies,
                [&](const Handle<HitCollider>& each) { return !each || each.Get() == &copy; });
}

std::optional<HitCollider::ZoneHit> ShownCopies::Meet(const Vec3& from, const Vec3& to) const {
  std::optional<HitCollider::ZoneHit> nearest;
  Vec3 end = to;
  for (const Handle<HitCollider>& copy : _copies) {
    if (!copy || copy->JudgesShots()) {
      continue;
    }
    if (const auto hit = copy->Cast(from, end, copy->ShownPosition() - copy->Object().Position())) {
      nearest = hit;
      end = hit->Point;
    }
  }
  return nearest;
}

void JudgedCharacters::Add(HitCollider& character) {
  _characters.emplace_back(character);
}

void JudgedCharacters::Remove(const HitCollider& character) {
  std::erase_if(_characters,
                [&](const Handle<HitCollider>& each) { return !each || each.Get() == &character; });
}

// A character meets the bullet about when the bullet has come as far along its line as the
// character stood then, so that time is found from where it stood at the shot, and taken again
// from where it stood at the time so found.
std::optional<JudgedCharacters::Judged> JudgedCharacters::Judge(const Vec3& from, const Vec3& to,
                                                                double firedAt, float speed) {
  const Vec3 direction = Normalized(to - from);
  std::optional<Judged> nearest;
  float nearestDistance = Distance(from, to);
  for (const Handle<HitCollider>& character : _characters) {
    if (!character || !character->JudgesShots() || speed <= 0) {
      continue;
    }
    Vec3 place = character->PositionAt(firedAt);
    for (int refinement = 0; refinement < 2; ++refinement) {
      const float along = std::max(0.f, glm::dot(place - from, direction));
      place = character->PositionAt(firedAt + along / speed);
    }
    const auto hit = character->Cast(from, to, place - character->Object().Position());
    if (hit && Distance(from, hit->Point) < nearestDistance) {
      nearestDistance = Distance(from, hit->Point);
      nearest = Judged{character, hit->Zone, hit->Point};
    }
  }
  return nearest;
}

}  // namespace ringfall::game
