/*
 * Holds a flash object and its particles, which are shown together for a tenth of a second with a
 * slightly different roll each time.
 */
#pragma once

#include <optional>
#include <vector>

#include "kestrel/scene/component.h"
#include "kestrel/support/random.h"

namespace kestrel {
class ParticleSystem;
}

namespace ringfall::game {

// A firearm model's muzzle flash.
class ShotFlashHolder final : public Component {
 public:
  static constexpr float ShotFlashTimerValue = 0.1f;
  static constexpr float BaseAngleAxisZ = 45;
  static constexpr float RangeRotationAngle = 10;

  void ShotFlashStart();
  void ShotFlashSetState(bool state);
  Vec3 ChangeAngleByAxisZ(const Vec3& current);

  void Update(float deltaTime) override;
  void OnDisable() override;

  // Must be set before the first flash or disable, as it is used unchecked.
  Handle<SceneObject> Flash;
  std::vector<Handle<ParticleSystem>> Particles;

 private:
  // Absent while no flash is counting down.
  std::optional<float> _secondsLeft;
  Random _random{0};
};

}  // namespace ringfall::game
