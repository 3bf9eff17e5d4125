/*
 * Looks along a ray from the main camera in each update, and passes a change of the weapon in
 * sight to the logic over the binder. The ray's viewport point and length come from the logic;
 * until a length above 0 arrives, nothing is looked for.
 */
#include "game/loot/hub_weapons/weapon_seeker_view.h"

#include "kestrel/physics/physics.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

void WeaponSeekerView::BinderInitialize(core::BinderRef<EWeaponSeekerLogicUnit> binder) {
  _binder = binder;
  binder->AddListenerVector3(EWeaponSeekerLogicUnit::SetViewportValues, this,
                             [this](const Vec3& point) { _viewportValues = Vec2(point); });
  binder->AddListenerObject(EWeaponSeekerLogicUnit::SetRayDistance, this,
                            [this](float distance) { _rayDistance = distance; });
}

void WeaponSeekerView::Update(float) {
  const auto model = WeaponInSight();
  // Losing the weapon from sight is a change too, and sends null once.
  if (model != _currentWeaponObject) {
    _currentWeaponObject = model;
    _binder->InvokeEvent(EWeaponSeekerLogicUnit::SetCurrentWeaponObject, model);
  }
}

Handle<SceneObject> WeaponSeekerView::WeaponInSight() const {
  const Camera* camera = Camera::FindMain();
  if (!camera || _rayDistance <= 0) {
    return nullptr;
  }
  const auto hit = Physics::Raycast(camera->ViewportToRay(_viewportValues), _rayDistance);
  return hit && hit->Object().Tag() == kWeaponTag ? hit->Object().Parent() : nullptr;
}

}  // namespace ringfall::game
