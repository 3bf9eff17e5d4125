/*
 * Scrolls content within a view by finger, flick or wheel. Drags move the content at once and
 * leave their steps for LateUpdate, which blends them into a speed and lets it run down after the
 * finger lifts. Movement goes through MoveBy, which holds the content to its limits.
 */
#include "kestrel/ui/scroll_list.h"

#include "kestrel/ui/paint/shape_painter.h"

namespace kestrel {
namespace {

constexpr float kUnitsPerNotch = 70;
constexpr float kFrictionPerSecond = 4;
constexpr float kRestSpeed = 8;
// How much of a frame's speed goes into the speed of a flick.
constexpr float kSpeedBlend = 0.5f;
constexpr float kBarWidth = 4;
constexpr float kFarAway = 1e5f;

}  // namespace

void ScrollList::ScrollToStart() {
  _velocity = {};
  // A step far beyond the limits is cut back by MoveBy to the exact top left.
  MoveBy({kFarAway, -kFarAway});
}

void ScrollList::LateUpdate(float deltaTime) {
  if (_isDragged) {
    const Vec2 speed = std::exchange(_frameStep, {}) / std::max(deltaTime, 1e-3f);
    // A finger that rests before it lifts loses its flick, as each still frame halves the speed:
    // 800, 400, 200.
    _velocity = Lerp(_velocity, speed, kSpeedBlend);
  } else if (Length(_velocity) > kRestSpeed) {
    MoveBy(_velocity * deltaTime);
    // The exponential makes the decay independent of the frame rate; about 2% of the speed is left
    // after a second.
    _velocity *= std::exp(-kFrictionPerSecond * deltaTime);
  } else if (Content->AnchoredPosition() != Vec2(0)) {
    // The content may have shrunk, and must not leave a gap.
    MoveBy({});
  }
}

void ScrollList::OnDisable() {
  _isDragged = false;
  _velocity = {};
}

void ScrollList::OnDragBegin(const PointerEvent& /*event*/) {
  _isDragged = true;
  _velocity = {};
}

void ScrollList::OnDrag(const PointerEvent& event) {
  const Placement place = Transform().Place();
  const Vec2 step = event.Delta / place.Scale();
  _frameStep += step;
  MoveBy(step, place.Local);
}

void ScrollList::OnDragEnd(const PointerEvent& /*event*/) {
  _isDragged = false;
  _frameStep = {};
}

void ScrollList::OnWheel(float notches) {
  _velocity = {};
  MoveBy((Axes.y > 0 ? Vec2(0, -notches) : Vec2(notches, 0)) * kUnitsPerNotch);
}

void ScrollList::Paint(ShapePainter& painter, const PaintStyle& style) {
  const Rect view = style.Place.Local;
  const Rect content = ContentIn(view);
  const int axis = Axes.y > 0 ? 1 : 0;
  if (BarColor.a <= 0 || content.Size()[axis] <= view.Size()[axis] + 1) {
    return;
  }
  Rect bar{{view.Max.x - kBarWidth, view.Min.y}, {view.Max.x, view.Min.y + kBarWidth}};
  // The bar shows the visible part as a fraction: a view of 100 with 100 of 400 units below it
  // gives a bar from 0.25 to 0.5.
  bar.Min[axis] = view.At((view.Min - content.Min) / content.Size())[axis];
  bar.Max[axis] = view.At((view.Max - content.Min) / content.Size())[axis];
  painter.Fill(bar, kBarWidth, {BarColor});
}

Rect ScrollList::ContentIn(const Rect& view) const {
  const Placement place = Content->PlaceIn({view});
  return {place.ToScreen(place.Local.Min), place.ToScreen(place.Local.Max)};
}

void ScrollList::MoveBy(Vec2 step, const Rect& view) const {
  // Here the content need only cover the centre point, so its edges can be scrolled that far in.
  const Rect covered = ReachesCenter ? Rect::Around(view.Center(), {}) : view;
  const Rect content = ContentIn(view);
  const Vec2 least = covered.Max - content.Max, most = covered.Min - content.Min;
  // Content that is too small to cover the view rests at its top and its left.
  step = {std::min(std::max(step.x, least.x), most.x), std::max(std::min(step.y, most.y), least.y)};
  Content->SetAnchoredPosition(Content->AnchoredPosition() + step * Axes);
}

}  // namespace kestrel
