#include "game/characters/hitting/hit_collider.h"

#include "game/inventory/bullets/bullet.h"
#include "game/loot/backpacks/drop_item_view.h"
#include "kestrel/physics/collider.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {
namespace {

DropItemView* BackpackOf(const Collider& trigger) {
  const SceneObject& object = trigger.Object();
  return object.Tag() == kDropItemTag ? object.GetInParents<DropItemView>() : nullptr;
}

}  // namespace

void HitCollider::SetCollisionState(bool state) {
  for (const HitColliderInfo& zone : _hitColliderInfos) {
    zone.Collider->SetEnabled(state);
  }
}

void HitCollider::Hit(int ownerId, WeaponDataPtr weaponData, int damage) {
  _collisionAction(ownerId, damage, std::move(weaponData), EHitType::Normal, nullptr);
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
  const auto zone = std::ranges::find(_hitColliderInfos, Handle<Collider>(contact.OwnCollider),
                                      &HitColliderInfo::Collider);
  IBullet* bullet = contact.Other.Get<IBullet>();
  if (zone != _hitColliderInfos.end() && bullet != nullptr && !bullet->PassesBy(Object())) {
    const int damage = TruncateToInt(static_cast<float>(bullet->Damage()) * zone->DamageModidier);
    _collisionAction(bullet->OwnerId(), damage, bullet->OwnerWeaponData(), zone->HitType,
                     {bullet, &IBullet::Despawn});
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

}  // namespace ringfall::game
