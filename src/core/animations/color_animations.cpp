/*
 * Drives two repeating effects on UI graphics: an alpha pulse stepped by Update, and a colour
 * flash run as a routine with pauses between passes.
 */
#include "core/animations/color_animations.h"

#include "kestrel/scene/time.h"

namespace ringfall::core {

void ChangeAlphaAnimation::Play() {
  _isPlaying = true;
  _counterTime = -TimePhase;
}

void ChangeAlphaAnimation::Stop() {
  SetAlpha(0);
  _isPlaying = false;
}

void ChangeAlphaAnimation::Update(float deltaTime) {
  if (!_isPlaying) {
    return;
  }
  _counterTime += deltaTime;
  // The counter runs from -TimePhase to TimePhase and its absolute value sets the blend. With a
  // phase of 1, 1.1 becomes -0.9, so the overshoot is kept.
  if (_counterTime > TimePhase) {
    _counterTime -= 2 * TimePhase;
  }
  SetAlpha(Lerp(MinAlpha, MaxAlpha, std::abs(_counterTime / TimePhase)));
}

Routine ColorFlasher::Flash() const {
  for (float elapsed = 0; elapsed < TimeFlashing;) {
    elapsed += Time::Delta();
    Apply(Lerp(ColorFlash, ColorDefault, elapsed / TimeFlashing));
    co_await NextFrame();
  }
  // The last step can overshoot TimeFlashing, so the exact colour is set here.
  Apply(ColorDefault);
}

void ColorFlasher::Apply(const Color& tint) const {
  for (const Handle<Graphic>& target : Targets) {
    target->SetTint(tint);
  }
}

void FlashingColorAnimation::Play() {
  _routine.Stop();
  _routine = StartRoutine(Loop());
}

void FlashingColorAnimation::Stop() {
  _routine.Stop();
  Apply(ColorDefault);
}

Routine FlashingColorAnimation::Loop() {
  co_await Seconds(PauseBeforeAnimation);
  while (true) {
    co_await Flash();
    co_await Seconds(PauseBetweenAnimation);
  }
}

}  // namespace ringfall::core
