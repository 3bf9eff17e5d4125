#pragma once

#include <span>
#include <vector>

#include "kestrel/scene/service.h"

namespace kestrel {

class Animator;
class Frustum;

// Advances every running animator, and poses those in view for the renderer.
class AnimationSystem final : public Service<AnimationSystem> {
 public:
  AnimationSystem();

  void OnPhase(EFramePhase phase, float deltaTime) override;

 private:
  void PoseVisible(std::span<const Frustum> views);
  void PutBack();

  std::vector<Animator*> _posed;
};

}  // namespace kestrel
