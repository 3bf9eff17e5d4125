#pragma once

#include "core/lbv/view.h"
#include "game/loot/hub_weapons/weapon_seeker.h"

namespace ringfall::game {

// Casts the sight line every frame, and reports when what lies on it changes.
class WeaponSeekerView final : public core::View<EWeaponSeekerLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EWeaponSeekerLogicUnit> binder) override;
  void Update(float deltaTime) override;

 private:
  Handle<SceneObject> WeaponInSight() const;

  Vec2 _viewportValues{0};
  float _rayDistance = 0;
  Handle<SceneObject> _currentWeaponObject;
};

}  // namespace ringfall::game
