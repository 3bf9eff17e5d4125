/*
 * Fades a screen cover in and out over time, sending the view 1 for covered and 0 for clear. The
 * Begin and Finish methods only set up a movement through Move; CustomUpdate advances it, and
 * Complete ends it and runs the waiting callbacks.
 */
#include "core/screen_fade/screen_fade.h"

namespace ringfall::core {

using enum EScreenFadeState;

void ScreenFadeController::BeginFastFade(Delegate<> completeCallback, bool immediatelyFade) {
  Move(FadeInProgres, immediatelyFade ? 0 : FadeFastTime, std::move(completeCallback));
}

void ScreenFadeController::BeginLongFade(Delegate<> completeCallback, bool immediatelyFade) {
  Move(FadeInProgres, immediatelyFade ? 0 : FadeLongTime, std::move(completeCallback));
}

void ScreenFadeController::FinishFastFade(Delegate<> completeCallback) {
  Move(UnfadeInProgress, FadeFastTime, std::move(completeCallback));
}

void ScreenFadeController::FinishLongFade(Delegate<> completeCallback) {
  Move(UnfadeInProgress, FadeLongTime, std::move(completeCallback));
}

void ScreenFadeController::CustomUpdate(float deltaTime) {
  if (IsFaded() || IsUnfaded()) {
    return;
  }
  _timeCounter += deltaTime;
  // A total of 0, from an immediate cover, counts as finished and is not divided by.
  const float progress = _timeTotal > 0 ? Clamp01(_timeCounter / _timeTotal) : 1;
  const bool isCovering = _fadeState == FadeInProgres;
  _binder->InvokeEvent(EScreenFadeLogicUnit::SetFadeValue, isCovering ? progress : 1 - progress);
  if (progress == 1) {
    Complete(isCovering ? Faded : Unfaded);
  }
}

void ScreenFadeController::Move(EScreenFadeState movement, float time,
                                Delegate<> completeCallback) {
  // Only a change of state restarts the clock, so a long cover asked for during a fast one still
  // ends with the fast one.
  if (std::exchange(_fadeState, movement) != movement) {
    _fadeCompleteCallback.clear();
    _timeCounter = 0;
    _timeTotal = time;
  }
  _fadeCompleteCallback.push_back(std::move(completeCallback));
}

void ScreenFadeController::Complete(EScreenFadeState state) {
  _fadeState = state;
  // The list is taken out first, so a callback can start a new movement without changing the list
  // being walked.
  for (const Delegate<>& callback : std::exchange(_fadeCompleteCallback, {})) {
    callback();
  }
}

}  // namespace ringfall::core
