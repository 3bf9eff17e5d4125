#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_data.h"
#include "kestrel/physics/contact.h"
#include "kestrel/scene/component.h"
#include "kestrel/scene/service.h"
#include "kestrel/support/delegate.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class DropItemView;
class IBullet;
class JudgedCharacters;
class ShownCopies;
class IDropItem;

// Of a character's object and its hit zones.
inline constexpr char kPlayerLayer[] = "Player";
// Of what a character can touch without having landed.
inline constexpr char kNotAGroundTag[] = "NotAGround";
// Of a backpack's trigger, and of the trigger that fills the safe inside of the zone.
inline constexpr char kDropItemTag[] = "DropItem";
inline constexpr char kDeathAreaTag[] = "DeathArea";

// One hit zone.
struct HitColliderInfo {
  Handle<kestrel::Collider> Collider;
  EHitType HitType = EHitType::Normal;
  // Multiplies a bullet's damage.
  float DamageModidier = 1;
};

// On the object of a copy of a character that is simulated on another client, which goes on by
// itself between its owner's news.
class ICopyMotion {
 public:
  virtual ~ICopyMotion() = default;

  // Metres a second at which the copy and its hit zones go on now, as far as they run ahead of the
  // owner's last news: none once they have reached the limit of that lead, nor for a character
  // simulated here.
  virtual Vec3 CopyVelocity() const = 0;
};

// On a character's object: sorts what touches it into bullets, ground, backpacks and the zone.
class HitCollider final : public Component, public IContactListener, public ITriggerListener {
 public:
  // The attacker's id, the damage, the weapon, the zone's type, what takes the bullet away, and
  // when the bullet was fired by the room's clock.
  using CollisionAction =
      Delegate<int, int, WeaponDataPtr, EHitType, Delegate<>, std::optional<double>>;
  // With whether the character is now inside.
  using OnDropItemAreaAction = Delegate<std::shared_ptr<IDropItem>, bool>;
  using OnExitFromDeathArea = Delegate<bool>;

  explicit HitCollider(std::vector<HitColliderInfo> hitColliderInfos)
      : _hitColliderInfos(std::move(hitColliderInfos)) {}

  // Switches the hit zones. Switched on, they start a life that no shot has yet ended.
  void SetCollisionState(bool state);
  // Of a copy whose death is told: who killed it, and when, by the room's clock, the bullet that
  // killed it was fired, if one did.
  void SetKillingShot(const KillingShot& shot) { _killingShot = shot; }
  // Takes a bullet of this client's own that was aimed at this copy and was fired by its killer no
  // later than the shot that killed it, as a hit, in the step of that many seconds in which it gets
  // as far as the copy, standing at `at` against it: the news of the death may overtake such a
  // bullet, and the copy's zones are off by then.
  void TakeBulletFiredBeforeDeath(IBullet& bullet, const Vec3& at, float deltaTime);
  void SetCollisionAction(CollisionAction action) { _collisionAction = std::move(action); }
  void SetOnDropItemAreaAction(OnDropItemAreaAction action) { _dropItemAction = std::move(action); }
  void SetOnLeaveDeathArea(OnExitFromDeathArea action) { _exitOnDeathArea = std::move(action); }
  void SetOnTouchGroundAction(Delegate<> action) { _touchGroundAction = std::move(action); }
  // A hit on no zone in particular, as of a shell's splash.
  void Hit(int ownerId, WeaponDataPtr weaponData, int damage);

  // Whether this client decides the character's damage, and so judges the shots that others fired
  // at it where it was as they passed.
  bool JudgesShots() const { return _judgesShots; }
  void SetJudgesShots(bool judges);
  // Where the object stood at that time of the room's clock, as far as this remembers: for a time
  // still to come, where it goes on from the last place remembered at its last pace, for a little
  // while; the earliest place remembered for one before that; where it stands if it remembers none.
  Vec3 PositionAt(double time) const;
  // Where a bullet that flies from `from` to `to` meets one of the zones as they stood when it
  // passed them, moved by `offset` from where they stand now; and the zone.
  struct ZoneHit {
    Collider* Zone = nullptr;
    Vec3 Point;
  };
  std::optional<ZoneHit> Cast(const Vec3& from, const Vec3& to, const Vec3& offset) const;
  // Takes a bullet that met that zone.
  void TakeBullet(IBullet& bullet, Collider* zone);
  // Where the object stood as the last frame showed it.
  const Vec3& ShownPosition() const { return _shown; }

  void LateUpdate(float deltaTime) override;
  void OnDisable() override;
  void OnContact(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  // Views are pooled, so one may show another backpack by the time that it is left.
  struct Reached {
    Handle<DropItemView> View;
    std::weak_ptr<IDropItem> Item;
  };

  void TakeBullet(const Contact& contact);
  void Remember();
  // Metres a second, as the trail last went.
  Vec3 Pace() const;
  void Reach(DropItemView& view);
  void Leave(const Handle<DropItemView>& view);

  std::vector<HitColliderInfo> _hitColliderInfos;
  CollisionAction _collisionAction;
  OnDropItemAreaAction _dropItemAction;
  OnExitFromDeathArea _exitOnDeathArea;
  Delegate<> _touchGroundAction;
  std::vector<Reached> _dropItemsViews;
  bool _judgesShots = false;
  JudgedCharacters* _judged = nullptr;
  ShownCopies* _copies = nullptr;
  Vec3 _shown{0};
  std::optional<KillingShot> _killingShot;
  // Where the object stood, by the room's clock, oldest first.
  struct Place {
    double Time = 0;
    Vec3 Position;
  };
  std::deque<Place> _trail;
};

// The copies on this client of characters simulated elsewhere. A shot is aimed at what its shooter
// saw: a copy that has gone on since the last frame showed it is met where it was shown.
class ShownCopies final : public Service<ShownCopies> {
 public:
  void Add(HitCollider& copy);
  void Remove(const HitCollider& copy);

  // Where a line from `from` to `to` first meets one of them as it was last shown.
  std::optional<HitCollider::ZoneHit> Meet(const Vec3& from, const Vec3& to) const;

 private:
  std::vector<Handle<HitCollider>> _copies;
};

// The characters whose shots this client judges.
class JudgedCharacters final : public Service<JudgedCharacters> {
 public:
  void Add(HitCollider& character);
  void Remove(const HitCollider& character);

  // Where a bullet fired at `firedAt` by the room's clock, flying from `from` to `to` at `speed`
  // metres a second, met the nearest of these characters as it stood when the bullet passed it.
  struct Judged {
    Handle<HitCollider> Victim;
    Collider* Zone = nullptr;
    Vec3 Point;
  };
  std::optional<Judged> Judge(const Vec3& from, const Vec3& to, double firedAt, float speed);

 private:
  std::vector<Handle<HitCollider>> _characters;
};

}  // namespace ringfall::game
