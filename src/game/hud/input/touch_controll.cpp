/*
 * Turns mouse movement and the drag of one finger into the two aim axes. MayFollow picks a finger
 * as it lands, Follow measures its step since the last update, and Update adds that to the mouse
 * movement and writes both axes every time, with zero when nothing moves. OnEnable registers the
 * axes, and OnDisable gives up both them and the finger.
 */
#include "game/hud/input/touch_controll.h"

#include "kestrel/input/input.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/log.h"
#include "kestrel/ui/rect_transform.h"
#include "kestrel/ui/ui.h"

namespace ringfall::game {
namespace {

constexpr float kLongPauseSeconds = 0.08f;
constexpr float kMaxDampedPixels = 11;
constexpr float kDamping = 5;

// Small steps are cut to a fifth, but not below one pixel: 10 gives 2, 3 gives 1 and -8 gives
// -1.6. Zero stays zero, and 12 is over the limit and passes unchanged.
float Damped(float pixels) {
  const float size = std::abs(pixels);
  return size == 0 || size > kMaxDampedPixels
             ? pixels
             : std::copysign(std::max(size / kDamping, 1.0f), pixels);
}

}  // namespace

Vec2 TouchControll::CorrectDeltaPosition(Vec2 delta, const Touch& touch) {
  return touch.SampleInterval > kLongPauseSeconds ? Vec2(Damped(delta.x), Damped(delta.y)) : delta;
}

void TouchControll::Wake() {
  if (!TakeBackpackRectTransform) {
    Log::Error("Warning. Add takeBackpackWindow link in scene");
  }
}

void TouchControll::OnEnable() {
  Input::Current().Axes().Register(HorizontalAxisName);
  Input::Current().Axes().Register(VerticalAxisName);
}

void TouchControll::OnDisable() {
  Input::Current().Axes().Unregister(HorizontalAxisName);
  Input::Current().Axes().Unregister(VerticalAxisName);
  _touchId.reset();
}

void TouchControll::Update(float /*deltaTime*/) {
  Input& input = Input::Current();
  Vec2 delta = input.PointerDelta() * kMouseScale;
  for (const Touch& touch : input.Touches()) {
    if (MayFollow(touch)) {
      // The landing only sets the origin, so it adds no movement.
      _touchId = touch.FingerId;
      _touchOrigin = touch.Position;
    } else if (touch.FingerId == _touchId) {
      delta += Follow(touch);
    }
  }
  input.Axes().Set(HorizontalAxisName, delta.x);
  input.Axes().Set(VerticalAxisName, InvertY ? -delta.y : delta.y);
}

// The zone is measured for each touch, because a window can be resized.
bool TouchControll::MayFollow(const Touch& touch) const {
  // A finger is taken only as it lands and while no other is followed; sliding into the zone later
  // does not start the aim.
  if (_touchId || touch.Phase != ETouchPhase::Began) {
    return false;
  }
  const auto& panel = TakeBackpackRectTransform;
  if (panel && panel->Object().IsActiveInHierarchy() &&
      panel->ScreenRect().Contains(touch.Position)) {
    return false;
  }
  const auto& zone = Object().Require<RectTransform>();
  const Vec2 screen = Ui::ScreenSize();
  return Rect{zone.AnchorMin() * screen, zone.AnchorMax() * screen}.Contains(touch.Position);
}

Vec2 TouchControll::Follow(const Touch& touch) {
  if (touch.IsOver()) {
    _touchId.reset();
    return {};
  }
  // The exchange stores the new position and returns the old one: a move from 100 to 104 gives 4,
  // and the next step starts at 104.
  return CorrectDeltaPosition(touch.Position - std::exchange(_touchOrigin, touch.Position), touch);
}

}  // namespace ringfall::game
