/*
 * Collects reports as they arrive and turns them into the state that one frame sees. Key reports
 * wait in a queue while text, movement and wheel turns add up in _next; the input phase then swaps
 * the sums in and replays the keys through Apply. Fingers go to the touch tracker, and so does the
 * left button of a free mouse, as a finger of its own.
 */
#include "kestrel/input/input.h"

#include <utility>

namespace kestrel {

void Input::Consume(EKey key) {
  _wentDown.reset(Index(key));
  _typed.reset(Index(key));
}

void Input::ConsumeAll() {
  _wentDown.reset();
  _typed.reset();
}

bool Input::IsPointerCaptured() const {
  return _isPointerLocked && !_isPointerNeeded && _hasFocus && !IsHeld(EKey::Alt);
}

std::optional<Vec2> Input::HoverPosition() const {
  return IsPointerCaptured() ? std::nullopt : _mousePosition;
}

void Input::PostTouch(int fingerId, ETouchPhase phase, Vec2 position) {
  _isDesktop = false;
  _mousePosition.reset();
  _tracker.Report(fingerId, phase, position);
}

void Input::PostKey(EKey key, bool isDown) {
  _isDesktop = true;
  if (key != EKey::None) {
    _pendingKeys.push_back({key, isDown});
  }
}

void Input::PostMouseMove(Vec2 position, Vec2 delta) {
  _isDesktop = true;
  if (IsPointerCaptured()) {
    _next.PointerDelta += delta;
    return;
  }
  _mousePosition = position;
  if (_isMouseFingerDown) {
    _tracker.Report(kMouseFinger, ETouchPhase::Moved, position);
  }
}

void Input::PostMouseButton(EKey button, bool isDown, Vec2 position) {
  // A release is passed on even from a free mouse, so a button pressed during capture does not
  // stay held if the pointer was freed in between.
  if (!isDown || IsPointerCaptured()) {
    PostKey(button, isDown);
  }
  if (button != EKey::MouseLeft) {
    return;
  }
  if (isDown && !IsPointerCaptured()) {
    _isMouseFingerDown = true;
    _mousePosition = position;
    _tracker.Report(kMouseFinger, ETouchPhase::Began, position);
  } else if (!isDown && std::exchange(_isMouseFingerDown, false)) {
    // Movement under capture leaves _mousePosition alone, so a finger that began before the
    // capture ends where it was last seen.
    _tracker.Report(kMouseFinger, ETouchPhase::Ended, _mousePosition.value_or(position));
  }
}

void Input::PostFocus(bool hasFocus) {
  _hasFocus = hasFocus;
  if (!hasFocus) {
    ReleaseEverything();
  }
}

void Input::OnPhase(EFramePhase phase, float deltaTime) {
  if (phase == EFramePhase::Input) {
    BeginFrame(deltaTime);
  }
}

void Input::OnPause(bool /*isPaused*/) {
  ReleaseEverything();
}

void Input::OnSceneUnloaded() {
  _isPointerLocked = false;
  _heldOver |= _held;
  _held.reset();
}

void Input::ReleaseEverything() {
  _tracker.CancelAll();
  _isMouseFingerDown = false;
  _mousePosition.reset();
  _pendingKeys.clear();
  // Releases are queued for all keys, but Apply reports WentUp only for those that were held.
  for (size_t i = 0; i < _held.size(); ++i) {
    _pendingKeys.push_back({static_cast<EKey>(i), false});
  }
}

void Input::BeginFrame(float seconds) {
  _tracker.Advance(seconds);
  _frame = std::exchange(_next, {});
  _wentDown.reset();
  _wentUp.reset();
  _typed.reset();
  for (const KeyReport report : std::exchange(_pendingKeys, {})) {
    // A press is held for at least one frame, however soon the release came.
    if (!_pendingKeys.empty() || (!report.IsDown && WentDown(report.Which))) {
      // Once one report waits, all later ones wait behind it to keep their order. With A down, A
      // up and B down in one frame, the first frame applies A down and the next one the other two.
      _pendingKeys.push_back(report);
    } else {
      Apply(report);
    }
  }
}

void Input::Apply(KeyReport report) {
  const size_t index = Index(report.Which);
  // The first report after a scene change only settles whether the key is held; it sets neither a
  // press, a release nor a typed key.
  if (_heldOver[index]) {
    _heldOver.reset(index);
    if (report.IsDown) {
      _held.set(index);
      return;
    }
  }
  if (report.IsDown != _held[index]) {
    (report.IsDown ? _wentDown : _wentUp).set(index);
  }
  // A repeat is another down report for a held key, so it counts as typed but not as a new press.
  if (report.IsDown) {
    _typed.set(index);
  }
  _held[index] = report.IsDown;
}

}  // namespace kestrel
