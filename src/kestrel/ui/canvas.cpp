/*
 * Decides how big a canvas is and how its units map to pixels, or to metres when it stands in the
 * world. A positive metres-per-unit value, set by PlaceInWorld, switches between the two.
 */
#include "kestrel/ui/canvas.h"

#include "kestrel/ui/layout.h"
#include "kestrel/ui/paint/shape_painter.h"
#include "kestrel/ui/ui.h"

namespace kestrel {

void Canvas::PlaceInWorld(Vec2 size, float metresPerUnit) {
  _worldSize = size;
  _metresPerUnit = metresPerUnit;
}

Mat4 Canvas::WorldMatrix() const {
  // Painted pixels are finer than units, so at 0.03 metres per unit one pixel spans 0.03 / 1.5 =
  // 0.02 metres.
  return Object().Matrix() * Compose({}, kNoRotation, Vec3(_metresPerUnit / kWorldDetail));
}

float Canvas::ScreenScale() {
  const Vec2 ratio = Ui::ScreenSize() / kReferenceSize;
  // The smaller ratio makes both sides fit: 1920 by 1440 gives 1.5 and 2, so the scale is 1.5 and
  // the canvas measures 1280 by 960 units.
  return std::min(ratio.x, ratio.y);
}

Placement Canvas::RootPlace() const {
  if (Layout* layout = Object().Get<Layout>()) {
    layout->Arrange();
  }
  const float scale = IsInWorld() ? kWorldDetail : ScreenScale();
  const Vec2 size = IsInWorld() ? _worldSize : Ui::ScreenSize() / scale;
  const Vec2 center = IsInWorld() ? Vec2(0) : Ui::ScreenSize() / 2.0f;
  return {Rect::Around({}, size), glm::mat3({scale, 0, 0}, {0, scale, 0}, {center, 1})};
}

void Canvas::Wake() {
  Object().GetOrAdd<RectTransform>();
  Ui::Current().AddCanvas(*this);
}

void CanvasGroup::SetShown(bool isShown) {
  _alpha = isShown ? 1 : 0;
  _isInteractable = isShown;
  _blocksTouches = isShown;
}

void Mask::ClipChildren(ShapePainter& painter) const {
  painter.ClipTo(painter.Place().Local, _cornerRadius);
}

}  // namespace kestrel
