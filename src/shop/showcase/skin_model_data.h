#pragma once

#include "kestrel/support/handle.h"

namespace kestrel {
class SceneObject;
}
namespace ringfall::game {
class AvatarTransformPoints;
}

namespace ringfall::shop {

class ISkinAvatarAnimationController;

// One model of the lobby's showcase.
struct SkinModelData {
  std::shared_ptr<ISkinAvatarAnimationController> AnimationController;
  Handle<game::AvatarTransformPoints> AvatarTransformPoins;
  Handle<SceneObject> ModelObject;
  // Empty until the model has been shown.
  Handle<SceneObject> WeaponObject;
  // Seconds between its shots.
  float WeaponCooldown = 0;
};

}  // namespace ringfall::shop
