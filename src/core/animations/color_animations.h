#pragma once

#include <vector>

#include "kestrel/ui/image.h"

namespace ringfall::core {

// Pulses an image's alpha from MaxAlpha down to MinAlpha and back, TimePhase seconds each way.
class ChangeAlphaAnimation final : public Component {
 public:
  void Play();
  // Leaves the image clear.
  void Stop();
  bool IsPlaying() const { return _isPlaying; }

  void Update(float deltaTime) override;

  Handle<Image> Target;
  float MinAlpha = 0;
  float MaxAlpha = 1;
  float TimePhase = 1;

 private:
  void SetAlpha(float alpha) { Target->SetColor(WithAlpha(Target->GetColor(), alpha)); }

  float _counterTime = 0;
  bool _isPlaying = false;
};

// Tints graphics with ColorFlash, and lets that fade back to ColorDefault.
struct ColorFlasher {
  Routine Flash() const;
  void Apply(const Color& tint) const;

  std::vector<Handle<Graphic>> Targets;
  Color ColorFlash{1, 0, 0, 1};
  Color ColorDefault{1};
  float TimeFlashing = 1;
};

// Flashes over and over. Times are seconds.
class FlashingColorAnimation final : public Component, public ColorFlasher {
 public:
  void Play();
  void Stop();

  float PauseBeforeAnimation = 0.5f;
  float PauseBetweenAnimation = 2.5f;

 private:
  Routine Loop();

  RoutineHandle _routine;
};

}  // namespace ringfall::core
