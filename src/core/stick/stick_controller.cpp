/*
 * Turns finger drags and held keys into two virtual axes, and moves the ring and knob to match.
 * Pointer events drive it while a finger holds the stick; otherwise Update reads the keys.
 * _currentState decides between the two, and _keyDirection remembers what the keys last published.
 * Update also goes through the raw touches for double taps, whether or not the stick is held.
 */
#include "core/stick/stick_controller.h"

#include "kestrel/input/input.h"
#include "kestrel/support/log.h"
#include "kestrel/ui/ui.h"

namespace ringfall::core {
namespace {

constexpr float kRestOpacity = 0.3f;

Vec2 HeldDirection(const Input& input) {
  using enum EKey;
  const auto held = [&](EKey letter, EKey arrow) {
    return input.IsHeld(letter) || input.IsHeld(arrow);
  };
  // Opposite keys cancel out, and a diagonal keeps length 1: W with D gives about (0.71, 0.71).
  return Normalized(Vec2(held(D, Right) - held(A, Left), held(W, Up) - held(S, Down)));
}

}  // namespace

void StickController::SetOverlappingButtons(std::vector<Handle<Button>> overlappingButtons) {
  _overlappingButtons = std::move(overlappingButtons);
}

void StickController::OnEnable() {
  // The rest positions are read once, before anything has moved the stick. _currentState starts as
  // true so that this first call is not skipped as a repeat and applies the resting tint.
  if (!std::exchange(_initStick, true)) {
    _stickAreaDefaultPosition = StickArea->AnchoredPosition();
    _stickCenterDefaultPosition = StickCenter->AnchoredPosition();
    SetStickAreaState(false);
  }
  Input::Current().Axes().Register(horizontalAxisName);
  Input::Current().Axes().Register(verticalAxisName);
}

void StickController::OnDisable() {
  SetStickAreaState(false);
  // The keys may have pushed the knob at rest.
  StickCenter->SetAnchoredPosition(_stickCenterDefaultPosition);
  // Forgotten so that a key still held at the next enabling counts as a change and sets the axes
  // again.
  _keyDirection = {};
  Input::Current().Axes().Unregister(horizontalAxisName);
  Input::Current().Axes().Unregister(verticalAxisName);
}

void StickController::Update(float /*deltaTime*/) {
  FollowKeys();
  for (const Touch& touch : Input::Current().Touches()) {
    FollowTaps(touch);
  }
}

void StickController::OnPointerDown(const PointerEvent& event) {
  SetStickAreaState(true);
  _startPosition = event.Position;
  StickArea->SetScreenPosition(_startPosition);
  StickCenter->SetScreenPosition(_startPosition);
}

void StickController::OnDrag(const PointerEvent& event) {
  SetStickAreaState(true);
  // A finger 250 pixels to the right is held at an offset of 100, an axis value of 1; one 50
  // pixels away gives 0.5.
  const Vec2 offset = ClampLength(event.Position - _startPosition, MovementRange);
  StickCenter->SetScreenPosition(_startPosition + offset);
  SetAxes(offset / MovementRange);
}

void StickController::OnPointerUp(const PointerEvent& /*event*/) {
  SetStickAreaState(false);
  SetAxes({});
  // The axes are now zero, so a key still held has to look new to FollowKeys, or its direction
  // would not be published again.
  _keyDirection = {};
}

void StickController::SetStickAreaState(bool state) {
  if (std::exchange(_currentState, state) == state) {
    return;
  }
  if (!state) {
    const Vec2 area = _stickAreaDefaultPosition, center = _stickCenterDefaultPosition;
    Log::Info("({}, {}) ({}, {})", area.x, area.y, center.x, center.y);
    StickArea->SetAnchoredPosition(area);
    StickCenter->SetAnchoredPosition(center);
  }
  for (const Handle<Image>& image : SkickGraphics) {
    image->SetTint({1, 1, 1, state ? 1 : kRestOpacity});
  }
}

void StickController::SetAxes(Vec2 value) {
  Input::Current().Axes().Set(horizontalAxisName, value.x);
  Input::Current().Axes().Set(verticalAxisName, value.y);
}

void StickController::FollowKeys() {
  if (_currentState) {
    return;
  }
  Vec2 direction = HeldDirection(Input::Current());
  // A blocked direction becomes zero instead of returning early, so that a deflection already
  // published is released.
  if (direction != Vec2(0) &&
      (Ui::Current().Focused() || !Ui::Current().FindTouchPoint(Object()))) {
    direction = {};
  }
  // Writes only on a change. The knob moves a third of the ring's size: with a ring 300 wide, D
  // shifts it by 100.
  if (std::exchange(_keyDirection, direction) != direction) {
    SetAxes(direction);
    StickCenter->SetAnchoredPosition(_stickCenterDefaultPosition +
                                     direction * StickArea->Size() / 3.0f);
  }
}

void StickController::FollowTaps(const Touch& touch) {
  // A double tap is reported when its second tap ends, and the next touch to begin on the stick
  // ends it. The two phases exclude each other, so starts alone serves as the new flag and the
  // reported value.
  const bool finishes = _isDoubleTapped && touch.Phase == ETouchPhase::Began;
  const bool starts = touch.Phase == ETouchPhase::Ended && touch.TapCount == 2;
  if ((finishes || starts) && IsOnStick(touch.Position)) {
    _isDoubleTapped = starts;
    _onDoubleTap(starts);
  }
}

bool StickController::IsOnStick(Vec2 position) const {
  return Transform().ScreenRect().Contains(position) &&
         std::ranges::none_of(_overlappingButtons, [&](const Handle<Button>& button) {
           return button && button->IsInteractable() &&
                  button->Transform().ScreenRect().Contains(position);
         });
}

}  // namespace ringfall::core
