#pragma once

#include "core/lbv/view.h"
#include "game/hud/camera_shaker/camera_shaker.h"

namespace ringfall::game {

// Sits on the main camera's object.
class CameraShakerView final : public core::View<ECameraShakerLogicUnit> {
 public:
  // The radius of the jitter, in metres.
  static constexpr float ShakeAmount = 0.01f;
  static constexpr float DecreaseFactor = 1;

  void BinderInitialize(core::BinderRef<ECameraShakerLogicUnit> binder) override;
  void Update(float deltaTime) override;

 private:
  void Shake(float duration);

  float _shakeDuration = 0;
  Vec3 _originalPos{};
};

}  // namespace ringfall::game
