/*
 * Gathers one button request a frame and turns it into touches in EndFrame, which must run after
 * the frame's requests.
 */
#include "drive/buttons_finger.h"

#include "kestrel/scene/time.h"

namespace ringfall::drive {

void ButtonsFinger::Hold(const std::string& button) {
  if (_wanted.empty() && _driver.IsPressable(button)) {
    _wanted = button;
  }
}

void ButtonsFinger::Tap(const std::string& button, float pause) {
  float& next = _nextTapTimes[button];
  if (_finger || !_wanted.empty() || Time::Now() < next) {
    return;
  }
  Hold(button);
  // Hold may have refused the button, and then the pause must not start.
  if (!_wanted.empty()) {
    next = Time::Now() + pause;
  }
}

void ButtonsFinger::EndFrame() {
  const std::string wanted = std::exchange(_wanted, {});
  if (_finger && wanted != _held) {
    // Changing buttons takes two frames: this one only lifts, and the new button must be asked for
    // again in the next.
    Lift();
  } else if (!_finger && !wanted.empty()) {
    _held = wanted;
    _finger = _driver.FingerDown(_driver.PlaceOf(wanted));
  }
}

void ButtonsFinger::Lift() {
  if (const auto finger = std::exchange(_finger, std::nullopt)) {
    _driver.LiftFinger(*finger);
  }
}

}  // namespace ringfall::drive
