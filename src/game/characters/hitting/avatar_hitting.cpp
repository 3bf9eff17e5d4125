#include "game/characters/hitting/avatar_hitting.h"

#include <algorithm>

#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/characters/network/shot_lead.h"
#include "game/loot/backpacks/drop_item.h"

namespace ringfall::game {

using Unit = EHittingLogicUnit;

namespace {
// Seconds: a slow frame.
constexpr float kJudgedWithin = 0.05f;
}  // namespace

AvatarHittingController::AvatarHittingController(Handle<ICharacter> character)
    : _character(std::move(character)) {
  _character->OnSpawn.Add(this, [this] {
    _isDeathTold = false;
    Unforesee();
    _binder->InvokeEvent(Unit::SetHitColliderState, true);
  });
  _character->OnDie.Add(this, &AvatarHittingController::OnCharacterDie);
}

void AvatarHittingController::BinderInitialize(core::BinderRef<Unit> binder) {
  using Self = AvatarHittingController;
  _binder = binder;
  _binder->AddListenerObject(Unit::Hit, this, &Self::Hit);
  _binder->AddListenerObject(Unit::SetBulletAction, this,
                             [this](Delegate<> action) { _bulletAction = std::move(action); });
  _binder->AddListenerObject(Unit::OnEnterDropItemArea, this, &Self::EnterDropItemArea);
  _binder->AddListenerObject(Unit::OnLeaveDropItemArea, this, &Self::LeaveDropItemArea);
  _binder->AddListenerObject(Unit::OnTouchGroundFromView, this, [this] { OnTouchGround(); });
  _binder->AddListenerVector3(Unit::SetFreePlaceFromView, this,
                              [this](Vec3 place) { _freePlaceAround = place; });
  _binder->AddListenerObject(Unit::OnEnterDeathArea, this, [this] { _inDeathArea = true; });
  _binder->AddListenerObject(Unit::OnLeaveDeathArea, this, [this] { _inDeathArea = false; });
  _binder->InvokeEvent(Unit::SetJudgesShots, _activeTakeDamage);
}

void AvatarHittingController::Initialize() {
  _binder->InvokeEvent(Unit::SetId, _character->Id());
}

// Where the damage is decided, the shots that others fired are judged where the character was.
void AvatarHittingController::SetActiveTakeDamage(bool active) {
  _activeTakeDamage = active;
  // Whoever simulates the character now, only the next report of it foretells its death.
  const bool wasForeseenDead = _foreseenDead;
  Unforesee();
  _foreseer.reset();
  if (wasForeseenDead) {
    _binder->InvokeEvent(Unit::SetHitColliderState, true);
  }
  if (_binder) {
    _binder->InvokeEvent(Unit::SetJudgesShots, active);
  }
}

void AvatarHittingController::MeleeHit(const HitInfo& hitInfo) {
  TakeDamage(hitInfo, hitInfo.DamageType);
  OnHit(hitInfo.OwnerId);
}

void AvatarHittingController::TakeItem(std::shared_ptr<IInventoryItemData> itemData) {
  for (const auto& dropItem : DropItemsInArea()) {
    dropItem->Take(*_character, itemData);
    if (dropItem->Count() == 0) {
      dropItem->Destroy();
      LeaveDropItemArea(dropItem);
    }
  }
}

Vec3 AvatarHittingController::GetFreePlaceAround() {
  _binder->InvokeEvent(Unit::GetFreePlaceAround);
  return _freePlaceAround;
}

void AvatarHittingController::CustomUpdate(float deltaTime) {
  if (IsInvulnerability()) {
    _invulnerabilityTime -= deltaTime;
  } else if (!_inDeathArea && _character->IsLocal() && _character->Model()->IsLive()) {
    SufferZone(deltaTime);
  }
}

void AvatarHittingController::Dispose() {
  OnTouchGround.Clear();
  OnDropItemsArea.Clear();
  OnHit.Clear();
}

void AvatarHittingController::Hit(const HitInfo& hitInfo) {
  const Delegate<> takeBulletAway = std::exchange(_bulletAction, {});
  if (hitInfo.OwnerId != _character->Id()) {
    OnHit(hitInfo.OwnerId);
    TakeDamage(hitInfo, EDamageType::Weapon);
    if (!_activeTakeDamage && hitInfo.OwnerId == _foreseer && hitInfo.ShotTime &&
        !IsInvulnerability()) {
      _foreseenHits.push_back({*hitInfo.ShotTime, hitInfo.Damage});
      Foresee();
    }
    takeBulletAway();
  }
}

void AvatarHittingController::SetKillingShot(int killerId, std::optional<double> shotTime) {
  if (_binder) {
    _binder->InvokeEvent(Unit::SetKillingShot, KillingShot{killerId, shotTime});
  }
}

// A report tells of every hit judged by its stamp. A shot is judged once it has come to the client
// that simulates the copy's owner, which takes about as long as the report's way back, and within
// a frame of that client's after.
void AvatarHittingController::ForeseeDeath(int shooterId, double stamp, float age) {
  if (_foreseer != shooterId) {
    _foreseer = shooterId;
    _foreseenHits.clear();
  }
  std::erase_if(_foreseenHits, [&](const ForeseenHit& hit) {
    return StampDifference(stamp, hit.ShotTime) >= age + kJudgedWithin;
  });
  Foresee();
}

// The shot that leaves the copy no hit points is its killing shot as far as this client can tell:
// its shooter's bullets fired no later, still on their way, hit it all the same. A hit takes what
// armor is left first, as the owner's model takes it, and then none of the hit points.
void AvatarHittingController::Foresee() {
  if (_activeTakeDamage || !_foreseer || _isDeathTold) {
    return;
  }
  int hp = _character->Model()->Hp();
  int armor = _character->Model()->Armor();
  std::optional<double> killingShot;
  for (const ForeseenHit& hit : _foreseenHits) {
    if (armor > 0) {
      armor = std::max(armor - hit.Damage, 0);
    } else {
      hp -= hit.Damage;
    }
    if (!killingShot || StampDifference(hit.ShotTime, *killingShot) > 0) {
      killingShot = hit.ShotTime;
    }
  }
  // A copy left with no hit points has had a hit since the report, or its owner has died and the
  // news of that is on its way.
  const bool dead = hp <= 0;
  if (std::exchange(_foreseenDead, dead) == dead) {
    return;
  }
  if (dead) {
    SetKillingShot(*_foreseer, killingShot);
  }
  _binder->InvokeEvent(Unit::SetHitColliderState, !dead);
}

void AvatarHittingController::Unforesee() {
  _foreseenHits.clear();
  _foreseenDead = false;
}

void AvatarHittingController::TakeDamage(const HitInfo& hitInfo, EDamageType damageType) {
  if (_activeTakeDamage && !IsInvulnerability()) {
    _shotBeingTaken = hitInfo.ShotTime;
    _character->Model()->TakeDamage(hitInfo.Damage, hitInfo.HitType, damageType,
                                    hitInfo.WeaponData->WeaponType, hitInfo.WeaponData->Id,
                                    hitInfo.OwnerId);
    _shotBeingTaken.reset();
  }
}

// One hit point a frame at most, done in the victim's own name.
void AvatarHittingController::SufferZone(float deltaTime) {
  _deathAreaCountDamage += _deathAreaTakeDamage * deltaTime;
  if (_deathAreaCountDamage >= 1) {
    _deathAreaCountDamage -= 1;
    _character->Model()->TakeDamage(1, EHitType::Normal, EDamageType::DeathArea, EWeaponType::None,
                                    0, _character->Id());
  }
}

void AvatarHittingController::EnterDropItemArea(const std::shared_ptr<IDropItem>& dropItem) {
  if (std::ranges::find(_dropItemsInArea, dropItem) == _dropItemsInArea.end()) {
    _dropItemsInArea.push_back(dropItem);
    OnDropItemsArea(true);
  }
}

void AvatarHittingController::LeaveDropItemArea(const std::shared_ptr<IDropItem>& dropItem) {
  if (std::erase(_dropItemsInArea, dropItem) > 0) {
    OnDropItemsArea(false);
  }
}

void AvatarHittingController::OnCharacterDie() {
  _isDeathTold = true;
  Unforesee();
  _dropItemsInArea.clear();
  OnDropItemsArea(false);
  _binder->InvokeEvent(Unit::SetHitColliderState, false);
}

}  // namespace ringfall::game
