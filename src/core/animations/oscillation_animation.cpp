/*
 * Runs two looping animations on a damped cosine. One swings a target's position, scale or both
 * around the pose it had at Play; the other alternates a scale wobble with a colour flash.
 */
#include "core/animations/oscillation_animation.h"

#include "kestrel/scene/time.h"

namespace ringfall::core {
namespace {

// Is 1 at time 0, so a swing starts at full deflection and then dies down.
float DampedCosine(float time, float attenuation, float frequency) {
  return std::exp(-attenuation * time) * std::cos(frequency * time);
}

}  // namespace

void OscillationAnimation::Play() {
  // Must come before the pose is read: it puts a swinging target back at rest, so that repeated
  // calls do not make it drift.
  Stop();
  _basePosition = TransformTarget->LocalPosition();
  _baseScale = TransformTarget->LocalScale();
  _isPlaying = true;
  _routine = StartRoutine(Loop());
}

void OscillationAnimation::Stop() {
  _routine.Stop();
  // Restores the pose only after a Play, because before that no base has been recorded.
  if (std::exchange(_isPlaying, false)) {
    Apply(0);
  }
}

Routine OscillationAnimation::Loop() {
  co_await Seconds(PauseBeforeAnimation);
  while (true) {
    for (float time = 0; time < TimeOscillation;) {
      time += Time::Delta();
      Apply(DampedCosine(time, Attenuation, OscillationFrequency));
      co_await NextFrame();
    }
    Apply(0);
    co_await Seconds(PauseBetweenAnimation);
  }
}

void OscillationAnimation::Apply(float amplitude) const {
  if (ScaleAnimation) {
    TransformTarget->SetLocalScale(_baseScale + ChangeScale * amplitude);
  }
  if (PositionAnimation) {
    TransformTarget->SetLocalPosition(_basePosition + ChangePosition * amplitude);
  }
}

void OfferwallPanelAnimation::Play() {
  _routine.Stop();
  _routine = StartRoutine(Loop());
}

void OfferwallPanelAnimation::Stop() {
  _routine.Stop();
  Apply(ColorDefault);
  Object().SetLocalScale(Vec3(1));
  TransformScale->SetLocalScale(Vec3(1));
}

Routine OfferwallPanelAnimation::Loop() {
  while (true) {
    co_await Wobble();
    co_await Seconds(PauseBetweenAnimation);
    co_await Flash();
    co_await Seconds(PauseBetweenAnimation);
  }
}

Routine OfferwallPanelAnimation::Wobble() {
  for (float time = 0; time < TimeOscillation;) {
    time += Time::Delta();
    const float swing = DampedCosine(time, Attenuation, OscillationFrequency);
    // An Amplitude of 0.1 starts near 1.1 and swings around 1.
    TransformScale->SetLocalScale(Vec3(1 + Amplitude * swing));
    co_await NextFrame();
  }
  TransformScale->SetLocalScale(Vec3(1));
}

}  // namespace ringfall::core
