/*
 * Counts down through SetTime, which clamps at zero, reports a changed whole second and then
 * completion.
 */
#include "game/modes/round/time_round.h"

#include "kestrel/support/math.h"

namespace ringfall::game {

void TimeRoundController::Start(float time) {
  _enable = true;
  SetTime(time);
}

void TimeRoundController::SetTimer(float timer) {
  if (timer > 0) {
    Start(timer);
  } else {
    Reset();
  }
}

void TimeRoundController::Reset() {
  SetTime(0);
  // Forgotten after the report of 0, so that the next countdown reports its first second, even a
  // 0.
  _currentTimeInt = kNeverReported;
}

void TimeRoundController::CustomUpdate(float deltaTime) {
  if (_enable) {
    SetTime(_currentTime - deltaTime);
  }
}

void TimeRoundController::Dispose() {
  OnTimeChange.Clear();
  OnTimeComplited.Clear();
}

void TimeRoundController::SetTime(float time) {
  _currentTime = std::max(0.f, time);
  if (const int seconds = TruncateToInt(_currentTime); seconds != _currentTimeInt) {
    _currentTimeInt = seconds;
    OnTimeChange(seconds);
  }
  if (_currentTime == 0) {
    // Cleared before the event, so that a handler which starts the timer anew does not have it
    // switched off again.
    _enable = false;
    OnTimeComplited();
  }
}

}  // namespace ringfall::game
