#pragma once

#include "kestrel/scene/scene_object.h"
#include "kestrel/ui/rect.h"

namespace kestrel {

// Makes an object part of a canvas: a rectangle anchored in its parent's, in canvas units, y up.
// The object's local position is the anchored position, and its local scale and roll apply about
// the pivot. A new rectangle fills its parent. Nothing is cached, so every answer is up to date.
class RectTransform final : public Component {
 public:
  // Fractions of the parent's rectangle.
  Vec2 AnchorMin() const { return _anchors.Min; }
  Vec2 AnchorMax() const { return _anchors.Max; }
  void SetAnchors(Vec2 min, Vec2 max) { _anchors = {min, max}; }
  // A fraction of this rectangle.
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { _pivot = pivot; }
  // The size beyond the span of the anchors; simply the size when they are one point.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 size) { _sizeDelta = size; }
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return Object().LocalPosition(); }
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return Place().Local.Size(); }
  // From the parent's pivot to this one.
  Vec2 PivotOffset() const;
  void SetPivotOffset(Vec2 offset);

  // The pivot, in screen pixels.
  Vec2 ScreenPosition() const { return Place().ToScreen({}); }
  void SetScreenPosition(Vec2 position);
  // From the lower left to the upper right corner, in screen pixels.
  Rect ScreenRect() const;
  // Takes another parent and stays where and as large as it is on the screen.
  void MoveUnder(SceneObject& parent);

  Placement Place() const;
  // The same, for a walk down the hierarchy that knows the parent's placement.
  Placement PlaceIn(const Placement& parent) const;

  // This rectangle's share of the spare room in a row or column, if it has no size of its own.
  float LayoutWeight = 1;
  bool IgnoresLayout = false;

 private:
  Placement ParentPlace() const;
  Rect LocalRect(const Rect& parent) const;
  Vec2 AnchorPoint(const Rect& parent) const { return parent.At(_anchors.At(_pivot)); }

  Rect _anchors{{0, 0}, {1, 1}};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};
};

}  // namespace kestrel
