#pragma once

#include "kestrel/scene/component.h"

namespace ringfall::game {

// On every weapon model.
class WeaponPoints final : public Component {
 public:
  // The muzzle: shots start here and fly along its forward axis.
  SceneObject& GetSpawnBulletTransform() const { return *SpawnBulletParent; }
  // The first-person hands; hidden wherever else the model is shown.
  SceneObject& GetHands() const { return *HandsVessel; }

  Handle<SceneObject> SpawnBulletParent;
  Handle<SceneObject> HandsVessel;
};

// Where an avatar's hands grip a firearm.
class WeaponHandPoints final : public Component {
 public:
  float WeightRightOffset = 0.06f;
  Handle<SceneObject> LeftHandPoint;
  Handle<SceneObject> RightHandPoint;
};

}  // namespace ringfall::game
