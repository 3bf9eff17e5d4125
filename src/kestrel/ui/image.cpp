/*
 * Paints an image in layers: shadow, body, then border. The body takes two decisions in turn.
 * PaintFilled cuts it down to the filled part by clipping, and PaintBody picks a ring, nine
 * slices, a rounded shape or a plain quad. Clipping leaves the geometry alone, so a partly filled
 * image is uncovered and not squeezed.
 */
#include "kestrel/ui/image.h"

#include "kestrel/ui/paint/shape_painter.h"

namespace kestrel {
namespace {

constexpr float kShadowAlpha = 0.38f;

// Textures count rows from the top.
Rect FlipRows(const Rect& window) {
  // Min ends up with the larger y: a window from 0 to 0.25 becomes 1 to 0.75.
  return {{window.Min.x, 1 - window.Min.y}, {window.Max.x, 1 - window.Max.y}};
}

// The cell of the three by three that `inner` cuts `outer` into.
Rect Cell(const Rect& outer, const Rect& inner, int column, int row) {
  // Four cuts bound three cells per axis. With outer 0 to 100 and inner 10 to 90, the columns are
  // 0 to 10, 10 to 90 and 90 to 100.
  const Vec2 cuts[] = {outer.Min, inner.Min, inner.Max, outer.Max};
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

void Image::Paint(ShapePainter& painter, const PaintStyle& style) {
  const Color color = PaintColor(style);
  // An icon without a sprite must leave here, because Bounds reads the sprite's size.
  if (_fillAmount <= 0 || (Shape.IsIcon && !_sprite)) {
    return;
  }
  const Rect bounds = Bounds(style.Place.Local);
  if (Shape.ShadowSize > 0) {
    // A shadow size of 8 lowers the shadow by 2 and widens its corner radius by 2. It fades with
    // the image's own alpha.
    const Rect shadow = bounds.Moved({0, -Shape.ShadowSize / 4});
    painter.Fill(shadow, Shape.CornerRadius + Shape.ShadowSize / 4,
                 {Color(0, 0, 0, kShadowAlpha * color.a)}, Shape.ShadowSize);
  }
  if (color.a > 0) {
    PaintFilled(painter, bounds, {color, color * Shape.Shade, _sprite, FlipRows(_window)});
  }
  if (Shape.BorderWidth > 0) {
    // Follows the tint's alpha but not the image colour's, so an image with a clear colour can
    // still show its frame.
    const Color border = WithAlpha(Shape.BorderColor, Shape.BorderColor.a * Tint().a);
    painter.Stroke(bounds, Shape.CornerRadius, Shape.BorderWidth, {border});
  }
}

Rect Image::Bounds(const Rect& area) const {
  if (!Shape.IsIcon) {
    return area;
  }
  // Proportions come from the part of the sprite in the window: half the width of a 200 by 100
  // sprite counts as 100 by 100.
  return area.Fitted(Vec2(_sprite->Width(), _sprite->Height()) * _window.Size());
}

void Image::PaintFilled(ShapePainter& painter, const Rect& bounds, const Brush& brush) const {
  if (_fillAmount >= 1) {
    return PaintBody(painter, bounds, brush);
  }
  const Vec2 up(0, 1), right(1, 0), center = bounds.Center();
  // Each point moves along both axes, so it serves horizontal and vertical cuts alike. At 0.25 of
  // a 100 wide image, `grown` is at x = 25 and `shrunk` at x = 75.
  const Vec2 grown = bounds.At(Vec2(_fillAmount)), shrunk = bounds.At(Vec2(1 - _fillAmount));
  // Points like a clock hand that starts at the top: 0.25 gives (1, 0), to the right.
  const Vec2 hand(std::sin(_fillAmount * 2 * kPi), std::cos(_fillAmount * 2 * kPi));
  switch (Shape.Fill) {
    case EFill::Rightward:
      return PaintClipped(painter, bounds, brush, {{grown, up}});
    case EFill::Leftward:
      return PaintClipped(painter, bounds, brush, {{shrunk, -up}});
    case EFill::Upward:
      return PaintClipped(painter, bounds, brush, {{grown, -right}});
    case EFill::Downward:
      return PaintClipped(painter, bounds, brush, {{shrunk, right}});
    case EFill::Clockwise:
      // Clip lines can only narrow the area, and a sector beyond half a turn is not an overlap of
      // two half-planes. So the right half is painted whole, and the rest of the sector follows
      // within the left half.
      if (_fillAmount > 0.5f) {
        PaintClipped(painter, bounds, brush, {{center, -up}});
      }
      return PaintClipped(painter, bounds, brush,
                          {{center, _fillAmount > 0.5f ? up : -up}, {center, hand}});
  }
}

// Each line is a point and a direction; what lies to its left is kept.
void Image::PaintClipped(ShapePainter& painter, const Rect& bounds, const Brush& brush,
                         std::initializer_list<std::pair<Vec2, Vec2>> lines) const {
  // Ends these clips on return. The second clockwise piece needs that, as the right half's clip
  // would leave nothing of it.
  const ShapePainter::ClipScope scope(painter);
  for (const auto& [point, direction] : lines) {
    painter.ClipLeftOf(point, direction);
  }
  PaintBody(painter, bounds, brush);
}

void Image::PaintBody(ShapePainter& painter, const Rect& bounds, const Brush& brush) const {
  const bool isTurned = painter.Place().Matrix[0].y != 0;
  // The first match wins: a ring ignores slices, and a sliced sprite ignores corner radius and
  // softness.
  if (Shape.RingWidth > 0) {
    painter.Stroke(bounds, Shape.CornerRadius, Shape.RingWidth, brush);
  } else if (_sprite && Shape.Slices != Edges()) {
    PaintSlices(painter, bounds, brush);
  } else if (Shape.CornerRadius > 0 || Shape.Softness > 0 || (isTurned && !_sprite)) {
    painter.Fill(bounds, Shape.CornerRadius, brush, Shape.Softness);
  } else {
    painter.Quad(bounds, brush);
  }
}

void Image::PaintSlices(ShapePainter& painter, const Rect& bounds, Brush brush) const {
  const Rect picture{{0, 0}, {_sprite->Width(), _sprite->Height()}};
  for (int i = 0; i < 9; ++i) {
    // The same margins are cut from the sprite in pixels and from the bounds in units, so corners
    // keep their size and the middle stretches. With margins of 16, the middle 32 pixels of a 64
    // wide sprite cover 168 units of a 200 wide image.
    const Rect pixels = Cell(picture, picture.Shrunk(Shape.Slices), i % 3, i / 3);
    brush.Uv = FlipRows({pixels.Min / picture.Max, pixels.Max / picture.Max});
    painter.Quad(Cell(bounds, bounds.Shrunk(Shape.Slices), i % 3, i / 3), brush);
  }
}

}  // namespace kestrel
