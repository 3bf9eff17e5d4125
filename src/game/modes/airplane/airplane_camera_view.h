#pragma once

#include "core/lbv/view.h"
#include "game/modes/airplane/airplane_camera.h"

namespace ringfall::game {

// On the main camera: it circles its parent, and always looks at it.
class AirplaneCameraView final : public core::View<EAirplaneCameraLogicUnit> {
 public:
  // Degrees; positive looks up.
  static constexpr float MinYAngle = -80;
  static constexpr float MaxYAngle = 80;
  // Metres along the line of sight.
  static constexpr float OffsetZ = -40;

  void BinderInitialize(core::BinderRef<EAirplaneCameraLogicUnit> binder) override;
  void LateUpdate(float deltaTime) override;

 private:
  void SetAimDirection(const Vec2& direction);
  void SetLateUpdateState(bool state);

  float _angleX = 0;
  float _angleY = 0;
  bool _activeLateUpdate = false;
};

}  // namespace ringfall::game
