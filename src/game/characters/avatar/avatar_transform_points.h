#pragma once

#include <string>
#include <vector>

#include "kestrel/scene/component.h"
#include "kestrel/support/enum.h"

namespace ringfall::game {

KESTREL_ENUM(ETransformPointKeys, ThirdPersonWeaponRotatePoint, ThirdPersonWeaponPivot,
             ThirdPersonBackWeaponPoint, ThirdPersonSideWeaponPoint, FirstPersonWeaponRotatePoint,
             FirstPersonWeaponPivot, CameraParent, ParachuteParent);

struct TransformInfo {
  std::string Key;
  Handle<SceneObject> Transform;
};

// Names the places on a character where weapons, the camera and the parachute attach.
class AvatarTransformPoints final : public Component {
 public:
  // The first entry with exactly this key; empty when there is none.
  Handle<SceneObject> GetTransformByKey(std::string_view key) const;
  // Throws when the template lacks the point.
  SceneObject& Point(ETransformPointKeys key) const;

  std::vector<TransformInfo> TransformInfos;
};

}  // namespace ringfall::game
