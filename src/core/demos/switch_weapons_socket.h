#pragma once

#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"

namespace kestrel {
class Animator;
}

namespace ringfall::core {

// Keeps a weapon on the back or in the hand, as the object's animator says by "ArmedRifle", and
// hides it on "Death".
class SwitchWeaponsSocket final : public Component {
 public:
  Handle<SceneObject> WBackSocket;
  Handle<SceneObject> WHandSocket;
  std::shared_ptr<Template> Weapons;
  // For looking at: whether the animator is armed, and the weapon's instance.
  bool DebugHand = false;
  Handle<SceneObject> Gun;

 private:
  void Start() override;
  void Update(float deltaTime) override;
  void ShowIn(SceneObject& socket, SceneObject& other) const;

  Handle<Animator> _anim;
};

}  // namespace ringfall::core
