/*
 * Links a character's HitCollider with its hitting logic through the binder. Contacts that the
 * collider has sorted go out as events, and the logic's orders come back to switch the zones, the
 * judging of shots and the killing shot. Wake must have found the collider before such an order
 * arrives, and the binder must be set before a contact is reported.
 */
#include "game/characters/hitting/hitting_controller_view.h"

#include "game/characters/hitting/hit_collider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

using Unit = EHittingLogicUnit;

void HittingControllerView::Wake() {
  _hitCollider = Object().Require<HitCollider>();
  _hitCollider->SetCollisionAction({this, &HittingControllerView::SendHit});
  _hitCollider->SetOnDropItemAreaAction({this, &HittingControllerView::SendDropItemArea});
  _hitCollider->SetOnLeaveDeathArea({this, &HittingControllerView::SendDeathArea});
  _hitCollider->SetOnTouchGroundAction(Sender(Unit::OnTouchGroundFromView));
}

void HittingControllerView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  _binder->AddListenerObject(Unit::GetFreePlaceAround, this, [this] {
    _binder->InvokeEvent(Unit::SetFreePlaceFromView, FindFreePlace());
  });
  _binder->AddListenerObject(Unit::SetHitColliderState, this,
                             [this](bool state) { _hitCollider->SetCollisionState(state); });
  _binder->AddListenerObject(Unit::SetId, this, [this](int id) { _id = id; });
  // The collider keeps this until its zones are next switched on, so a later SetHitColliderState
  // of true wipes it.
  _binder->AddListenerObject(Unit::SetKillingShot, this, [this](const KillingShot& shot) {
    _hitCollider->SetKillingShot(shot);
  });
  _binder->AddListenerObject(Unit::SetJudgesShots, this,
                             [this](bool judges) { _hitCollider->SetJudgesShots(judges); });
}

void HittingControllerView::SendHit(int ownerId, int damage, WeaponDataPtr weaponData,
                                    EHitType hitType, Delegate<> bulletAction,
                                    std::optional<double> shotTime) {
  // Goes ahead of Hit, so that the way to remove this bullet is known when its damage is handled.
  // A splash sends an empty action.
  _binder->InvokeEvent(Unit::SetBulletAction, std::move(bulletAction));
  _binder->InvokeEvent(Unit::Hit, HitInfo{ownerId, damage, std::move(weaponData), hitType,
                                          EDamageType::Weapon, shotTime});
}

void HittingControllerView::SendDropItemArea(std::shared_ptr<IDropItem> dropItem, bool inArea) {
  _binder->InvokeEvent(inArea ? Unit::OnEnterDropItemArea : Unit::OnLeaveDropItemArea,
                       std::move(dropItem));
}

void HittingControllerView::SendDeathArea(bool inArea) {
  _binder->InvokeEvent(inArea ? Unit::OnEnterDeathArea : Unit::OnLeaveDeathArea);
}

// Tries ahead, left, right, then behind, and takes the first way clear for 2.5 m: with a wall 1 m
// ahead and nothing to the left, the place is 2 m to the left. Up() raises only the ray. With
// every way blocked, it is the avatar's own position.
Vec3 HittingControllerView::FindFreePlace() const {
  const SceneObject& avatar = Object();
  for (const Vec3& way : {avatar.Forward(), -avatar.Right(), avatar.Right(), -avatar.Forward()}) {
    if (!Physics::Raycast({avatar.Position() + avatar.Up(), way}, RaycastDistance)) {
      return avatar.Position() + way * FreePlaceOffsetFromPlayer;
    }
  }
  return avatar.Position();
}

}  // namespace ringfall::game
