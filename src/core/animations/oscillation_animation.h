#pragma once

#include "core/animations/color_animations.h"

namespace ringfall::core {

// Wobbles an object's scale or position over and over, each time dying away. Times are seconds.
class OscillationAnimation final : public Component {
 public:
  void Play();
  // Restores the pose that the target had at Play.
  void Stop();

  Handle<SceneObject> TransformTarget;
  float TimeOscillation = 1.5f;
  float PauseBeforeAnimation = 0.5f;
  float PauseBetweenAnimation = 2.5f;
  float Attenuation = 5;
  // Radians a second.
  float OscillationFrequency = 40;
  bool ScaleAnimation = true;
  bool PositionAnimation = false;
  Vec3 ChangeScale{1};
  Vec3 ChangePosition{-1, 0, 0};

 private:
  Routine Loop();
  void Apply(float amplitude) const;

  RoutineHandle _routine;
  bool _isPlaying = false;
  Vec3 _basePosition;
  Vec3 _baseScale;
};

// Wobbles and flashes by turns, to draw the eye to an offer.
class OfferwallPanelAnimation final : public Component, public ColorFlasher {
 public:
  static constexpr float Amplitude = 0.15f;
  static constexpr float Attenuation = 5;
  static constexpr float OscillationFrequency = 40;

  void Play();
  void Stop();

  Handle<SceneObject> TransformScale;
  float TimeOscillation = 1.5f;
  float PauseBetweenAnimation = 2.5f;

 private:
  Routine Loop();
  Routine Wobble();

  RoutineHandle _routine;
};

}  // namespace ringfall::core
