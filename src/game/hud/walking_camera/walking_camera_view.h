#pragma once

#include "core/lbv/view.h"
#include "game/hud/walking_camera/walking_camera.h"

namespace ringfall::game {

// Sits on the main camera's object.
class WalkingCameraView final : public core::View<EWalkingCameraLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EWalkingCameraLogicUnit> binder) override;
};

}  // namespace ringfall::game
