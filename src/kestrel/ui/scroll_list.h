#pragma once

#include "kestrel/ui/pointer.h"
#include "kestrel/ui/ui_component.h"

namespace kestrel {

// Lets a finger or the wheel move a larger child about behind this object's rectangle, and lets it
// coast after a flick. A Mask on the same object hides what sticks out.
class ScrollList final : public UiComponent, public IDragListener {
 public:
  // To the top and the left.
  void ScrollToStart();

  void LateUpdate(float deltaTime) override;
  void OnDisable() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void Paint(ShapePainter& painter, const PaintStyle& style) override;

  Handle<RectTransform> Content;
  // 1 for each direction in which the content moves.
  Vec2 Axes{0, 1};
  // Lets any point of the content reach the middle, as a map needs, instead of stopping its edges
  // at the rectangle's.
  bool ReachesCenter = false;
  // Of the thin bar that shows the position; clear for none.
  Color BarColor{0};

 private:
  // In the units of this object, whose rectangle is `view`.
  Rect ContentIn(const Rect& view) const;
  void MoveBy(Vec2 step, const Rect& view) const;
  void MoveBy(Vec2 step) const { MoveBy(step, Transform().Place().Local); }

  bool _isDragged = false;
  Vec2 _frameStep{};
  // Units a second.
  Vec2 _velocity{};
};

}  // namespace kestrel
