#pragma once

#include "core/lbv/view.h"
#include "game/hud/kill_camera/following_camera.h"

namespace ringfall::game {

// Sits on the main camera's object.
class FollowingCameraView final : public core::View<EFollowingCamera> {
 public:
  void BinderInitialize(core::BinderRef<EFollowingCamera> binder) override;
};

}  // namespace ringfall::game
