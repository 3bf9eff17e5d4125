#pragma once

#include "kestrel/ui/rect_transform.h"

namespace kestrel {

class ShapePainter;

// How an object is about to be painted.
struct PaintStyle {
  // These two pass on to the children.
  Placement Place;
  float Alpha = 1;
  // Multiplies the object's own graphics only.
  Color Tint{1};
};

// Base of the components that a canvas paints. Their object needs a RectTransform.
class UiComponent : public Component {
 public:
  RectTransform& Transform() const { return Object().Require<RectTransform>(); }

  // All components of an object restyle it, then all paint, then all clip its children.
  virtual void Restyle(PaintStyle& /*style*/) const {}
  virtual void Paint(ShapePainter& /*painter*/, const PaintStyle& /*style*/) {}
  virtual void ClipChildren(ShapePainter& /*painter*/) const {}
};

}  // namespace kestrel
