#pragma once

#include "kestrel/physics/collider.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

// Colours the picture while the camera is outside the zone, where its wall may be out of sight.
class DeathAreaHaze final : public Component {
 public:
  DeathAreaHaze(Collider& inside, SceneObject& haze) : _inside(inside), _haze(haze) {}

  void LateUpdate(float deltaTime) override;

 private:
  Handle<Collider> _inside;
  Handle<SceneObject> _haze;
};

}  // namespace ringfall::game
