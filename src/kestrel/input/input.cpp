#include "kestrel/input/input.h"

#include <utility>

namespace kestrel {

void Input::Consume(Key key) {
  _wentDown.reset(Index(key));
  _typed.reset(Index(key));
}

std::optional<glm::vec2> Input::HoverPosition() const {
  return IsPointerCaptured() ? std::nullopt : _mousePosition;
}

void Input::PostTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
  _isDesktop = false;
  _mousePosition.reset();
  _tracker.Report(fingerId, phase, position);
}

void Input::PostKey(Key key, bool isDown) {
  _isDesktop = true;
  if (key != Key::None) {
    _pendingKeys.push_back({key, isDown});
  }
}

void Input::PostMouseMove(glm::vec2 position, glm::vec2 delta) {
  _isDesktop = true;
  if (IsPointerCaptured()) {
    _next.PointerDelta += delta;
    return;
  }
  _mousePosition = position;
  if (_isMouseFingerDown) {
    _tracker.Report(kMouseFinger, TouchPhase::Moved, position);
  }
}

void Input::PostMouseButton(Key button, bool isDown, glm::vec2 position) {
  if (!isDown || IsPointerCaptured()) {
    PostKey(button, isDown);
  }
  if (button != Key::MouseLeft) {
    return;
  }
  if (isDown && !IsPointerCaptured()) {
    _isMouseFingerDown = true;
    _mousePosition = position;
    _tracker.Report(kMouseFinger, TouchPhase::Began, position);
  } else if (!isDown && std::exchange(_isMouseFingerDown, false)) {
    _tracker.Report(kMouseFinger, TouchPhase::Ended, _mousePosition.value_or(position));
  }
}

void Input::PostFocus(bool hasFocus) {
  _hasFocus = hasFocus;
  if (hasFocus) {
    return;
  }
  _tracker.CancelAll();
  _isMouseFingerDown = false;
  _mousePosition.reset();
  _pendingKeys.clear();
  for (size_t i = 0; i < _held.size(); ++i) {
    _pendingKeys.push_back({static_cast<Key>(i), false});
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
      _pendingKeys.push_back(report);
    } else {
      Apply(report);
    }
  }
}

void Input::Apply(KeyReport report) {
  const size_t index = Index(report.Which);
  if (report.IsDown != _held[index]) {
    (report.IsDown ? _wentDown : _wentUp).set(index);
  }
  if (report.IsDown) {
    _typed.set(index);
  }
  _held[index] = report.IsDown;
}

}  // namespace kestrel
