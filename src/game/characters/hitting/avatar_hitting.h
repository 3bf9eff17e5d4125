#pragma once

#include <vector>

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "game/characters/model/damage.h"
#include "game/inventory/weapons/weapon_data.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class IDropItem;
class IInventoryItemData;

KESTREL_ENUM(EHittingLogicUnit, Hit, SetBulletAction, OnEnterDropItemArea, OnLeaveDropItemArea,
             OnLeaveDeathArea, OnEnterDeathArea, GetFreePlaceAround, SetFreePlaceFromView,
             OnTouchGroundFromView, SetHitColliderState, SetId);

struct HitInfo {
  int OwnerId = 0;
  int Damage = 0;
  WeaponDataPtr WeaponData;
  EHitType HitType = EHitType::Normal;
  EDamageType DamageType = EDamageType::Weapon;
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

  // With the attacker's id, on every client.
  Event<int> OnHit;
  Event<> OnTouchGround;
  // True when a backpack came into reach, false when one left it.
  Event<bool> OnDropItemsArea;
};

}  // namespace ringfall::game
