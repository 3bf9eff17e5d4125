#include "game/characters/hitting/avatar_hitting.h"

#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/loot/backpacks/drop_item.h"

namespace ringfall::game {

using Unit = EHittingLogicUnit;

AvatarHittingController::AvatarHittingController(Handle<ICharacter> character)
    : _character(std::move(character)) {
  _character->OnSpawn.Add(this, [this] { _binder->InvokeEvent(Unit::SetHitColliderState, true); });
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
    takeBulletAway();
  }
}

void AvatarHittingController::SetKillingShot(int killerId, std::optional<double> shotTime) {
  if (_binder) {
    _binder->InvokeEvent(Unit::SetKillingShot, KillingShot{killerId, shotTime});
  }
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
  _dropItemsInArea.clear();
  OnDropItemsArea(false);
  _binder->InvokeEvent(Unit::SetHitColliderState, false);
}

}  // namespace ringfall::game
