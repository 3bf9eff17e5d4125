#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_data.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class ICharacter;
class IDropItem;
class IInventoryItemData;

KESTREL_ENUM(EHittingLogicUnit, Hit, SetBulletAction, OnEnterDropItemArea, OnLeaveDropItemArea,
             OnLeaveDeathArea, OnEnterDeathArea, GetFreePlaceAround, SetFreePlaceFromView,
             OnTouchGroundFromView, SetHitColliderState, SetId, SetJudgesShots, SetKillingShot);

struct HitInfo {
  int OwnerId = 0;
  int Damage = 0;
  WeaponDataPtr WeaponData;
  EHitType HitType = EHitType::Normal;
  EDamageType DamageType = EDamageType::Weapon;
  // Seconds of the room's clock when the bullet was fired, for a bullet's hit.
  std::optional<double> ShotTime;
};

// Of a death: who killed, and when the bullet that killed was fired, if one did.
struct KillingShot {
  int ShooterId = 0;
  std::optional<double> ShotTime;
};

// Turns what touches a character into damage, and keeps track of the loot within its reach.
class IAvatarHittingController : public core::ILogic<EHittingLogicUnit>,
                                 public core::IUpdatable,
                                 public virtual IDisposable {
 public:
  virtual std::vector<std::shared_ptr<IDropItem>> DropItemsInArea() const = 0;
  virtual int DropItemsInAreaCount() const = 0;
  virtual bool IsInvulnerability() const = 0;

  virtual void Initialize() = 0;
  // On only where the character is simulated.
  virtual void SetActiveTakeDamage(bool active) = 0;
  virtual void MeleeHit(const HitInfo& hitInfo) = 0;
  virtual void TakeItem(std::shared_ptr<IInventoryItemData> itemData) = 0;
  virtual Vec3 GetFreePlaceAround() = 0;
  // In hit points a second.
  virtual void SetDeathAreaDamage(float damage) = 0;
  // In seconds.
  virtual void SetInvulnerability(float invulnerabilityTime) = 0;
  // While the character takes the damage of a bullet's hit, the room-clock time when that bullet
  // was fired: a death that the hit brings about is told with it.
  virtual std::optional<double> ShotBeingTaken() const = 0;
  // Of a copy, as its death is told: who killed it, and when the bullet that killed it was fired,
  // if one did. The killer's bullets fired at it no later and still on their way hit it all the
  // same.
  virtual void SetKillingShot(int killerId, std::optional<double> shotTime) = 0;
  // Of a copy whose hit points and armor are all that stands between a hit and its death, as a
  // report of them comes: they are those that its owner had at `stamp` of the room's clock, heard
  // `age` seconds later. The hits of `shooterId` that can not yet be in them are taken off them:
  // once no hit points are left, the copy is dead to that shooter's later shots, as its owner is
  // where it is simulated, until a report says otherwise. A report of none at all may come before
  // the news of the death: the copy is dead to every shot from then on.
  virtual void ForeseeDeath(int shooterId, double stamp, float age) = 0;

  // With the attacker's id, on every client.
  Event<int> OnHit;
  Event<> OnTouchGround;
  // True when a backpack came into reach, false when one left it.
  Event<bool> OnDropItemsArea;
};

class AvatarHittingController final : public IAvatarHittingController, public Listener {
 public:
  explicit AvatarHittingController(Handle<ICharacter> character);

  void BinderInitialize(core::BinderRef<EHittingLogicUnit> binder) override;
  std::vector<std::shared_ptr<IDropItem>> DropItemsInArea() const override {
    return _dropItemsInArea;
  }
  int DropItemsInAreaCount() const override { return static_cast<int>(_dropItemsInArea.size()); }
  bool IsInvulnerability() const override { return _invulnerabilityTime > 0; }

  void Initialize() override;
  void SetActiveTakeDamage(bool active) override;
  void MeleeHit(const HitInfo& hitInfo) override;
  void TakeItem(std::shared_ptr<IInventoryItemData> itemData) override;
  Vec3 GetFreePlaceAround() override;
  void SetDeathAreaDamage(float damage) override { _deathAreaTakeDamage = damage; }
  void SetInvulnerability(float invulnerabilityTime) override {
    _invulnerabilityTime = invulnerabilityTime;
  }
  std::optional<double> ShotBeingTaken() const override { return _shotBeingTaken; }
  void SetKillingShot(int killerId, std::optional<double> shotTime) override;
  void ForeseeDeath(int shooterId, double stamp, float age) override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void Hit(const HitInfo& hitInfo);
  void TakeDamage(const HitInfo& hitInfo, EDamageType damageType);
  void SufferZone(float deltaTime);
  void EnterDropItemArea(const std::shared_ptr<IDropItem>& dropItem);
  void LeaveDropItemArea(const std::shared_ptr<IDropItem>& dropItem);
  void OnCharacterDie();
  // Hit points left to the copy as its shooter's hits since the last report leave them, and so
  // whether it is dead to his later shots.
  void Foresee();
  void Unforesee();

  Handle<ICharacter> _character;
  core::BinderRef<EHittingLogicUnit> _binder;
  std::vector<std::shared_ptr<IDropItem>> _dropItemsInArea;
  bool _activeTakeDamage = false;
  // Inside the zone is where it is safe.
  bool _inDeathArea = true;
  float _deathAreaTakeDamage = 0;
  // What the zone has done that does not yet make a whole hit point.
  float _deathAreaCountDamage = 0;
  float _invulnerabilityTime = 0;
  std::optional<double> _shotBeingTaken;
  Delegate<> _bulletAction;
  Vec3 _freePlaceAround{0};
  // Of a copy: the shooter whose hits foretell its death, and his hits that the last report may not
  // yet tell of, as the room-clock time of the shot and its damage.
  struct ForeseenHit {
    double ShotTime = 0;
    int Damage = 0;
  };
  std::optional<int> _foreseer;
  std::deque<ForeseenHit> _foreseenHits;
  bool _foreseenDead = false;
  // From the news of the character's death to its next spawn.
  bool _isDeathTold = false;
};

}  // namespace ringfall::game
