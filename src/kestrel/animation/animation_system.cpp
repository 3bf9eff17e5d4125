#include "kestrel/animation/animation_system.h"

#include "kestrel/animation/animator.h"
#include "kestrel/render/frustum.h"
#include "kestrel/render/renderer.h"
#include "kestrel/render/running.h"
#include "kestrel/support/log.h"

namespace kestrel {

AnimationSystem::AnimationSystem() {
  Renderer::Current().OnBeforeGather.Add(this, &AnimationSystem::PoseVisible);
  Renderer::Current().OnAfterGather.Add(this, &AnimationSystem::PutBack);
}

void AnimationSystem::OnPhase(EFramePhase phase, float deltaTime) {
  if (phase != EFramePhase::Animation) {
    return;
  }
  // A copy, since a state's listener may switch animators on or off.
  for (Animator* animator : std::vector(Running<Animator>::All())) {
    if (animator->IsRunning()) {
      Guarded([&] { animator->Advance(deltaTime); });
    }
  }
}

void AnimationSystem::PoseVisible(std::span<const Frustum> views) {
  for (Animator* animator : Running<Animator>::All()) {
    const Aabb reach = animator->Reach();
    if (std::ranges::any_of(views, [&](const Frustum& view) { return view.Touches(reach); })) {
      _posed.push_back(animator);
    }
  }
  std::ranges::for_each(_posed, &Animator::ApplyClips);
  // Only now, because hands follow grips that the weapon's own animator moves.
  for (Animator* animator : _posed) {
    Guarded([&] { animator->ApplyIk(); });
  }
}

void AnimationSystem::PutBack() {
  std::ranges::for_each(_posed, &Animator::PutBack);
  _posed.clear();
}

}  // namespace kestrel
