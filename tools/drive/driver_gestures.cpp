/*
 * Turns taps, drags, typing and keys into input events for this driver's engine. Events are only
 * posted here and the game meets them in its next step, so each whole gesture steps between its
 * parts and once more at the end. The single-finger calls leave the stepping to their caller, and
 * _fingers holds the last place of each finger that is down.
 */
#include "drive/driver.h"
#include "drive/screen_reading.h"
#include "kestrel/input/input.h"
#include "kestrel/ui/ui.h"

namespace ringfall::drive {
namespace {

// How long a finger hovers over a control that is still fading in.
constexpr int kPatienceFrames = 15;

}  // namespace

bool Driver::IsPressable(std::string_view object) {
  Engine();
  return FindPressPoint(object).has_value();
}

Vec2 Driver::PlaceOf(std::string_view object) {
  // Game time may pass here, up to 15 frames or half a second, but none if the object can be
  // pressed already.
  for (int frame = 0; frame < kPatienceFrames && !IsPressable(object); ++frame) {
    Step();
  }
  if (const std::optional<Vec2> point = FindPressPoint(object)) {
    return *point;
  }
  throw Error(ExplainUnpressable(object));
}

void Driver::Hold(std::string_view object, float seconds) {
  const int finger = FingerDown(PlaceOf(object));
  Wait(seconds);
  LiftFinger(finger);
  Step();
}

void Driver::Drag(std::string_view object, Vec2 by, float seconds) {
  const Vec2 from = PlaceOf(object);
  const int finger = FingerDown(from);
  // The game must see the press at its starting place before the finger moves.
  Step();
  // Half a second makes 15 moves, each a fifteenth of the way; the last lands exactly on the end.
  // Even 0 seconds makes one move.
  const int frames = std::max(RoundToInt(seconds / kFrameSeconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    MoveFinger(finger, from + by * (static_cast<float>(frame) / frames));
    Step();
  }
  LiftFinger(finger);
  Step();
}

void Driver::Type(std::string_view text) {
  Engine();
  if (!Ui::Current().Focused()) {
    throw Error("No text field has the focus");
  }
  Input::Current().PostText(text);
  Step();
}

void Driver::PressKey(EKey key, float seconds) {
  Engine();
  Input::Current().PostKey(key, true);
  Wait(seconds);
  Input::Current().PostKey(key, false);
  Step();
}

int Driver::FingerDown(Vec2 position) {
  // Takes the lowest free number: with 0 and 2 down, the new finger is 1.
  int finger = 0;
  while (_fingers.contains(finger)) {
    ++finger;
  }
  _fingers[finger] = position;
  Engine();
  Input::Current().PostTouch(finger, ETouchPhase::Began, position);
  return finger;
}

void Driver::MoveFinger(int finger, Vec2 position) {
  _fingers.at(finger) = position;
  Engine();
  Input::Current().PostTouch(finger, ETouchPhase::Moved, position);
}

void Driver::LiftFinger(int finger) {
  Engine();
  // A finger that is not down is ignored, so lifting twice does no harm.
  if (const auto lifted = _fingers.extract(finger)) {
    Input::Current().PostTouch(finger, ETouchPhase::Ended, lifted.mapped());
  }
}

}  // namespace ringfall::drive
