/*
 * Works out a fade from the clock whenever the tint is read, so nothing has to advance it each
 * frame.
 */
#include "kestrel/ui/graphic.h"

#include "kestrel/scene/time.h"
#include "kestrel/ui/paint/shape_painter.h"

namespace kestrel {

Color Graphic::Tint() const {
  // Also keeps a fade of zero seconds from dividing by zero; it shows its target at once.
  if (_fadeSeconds <= 0) {
    return _tint;
  }
  const auto elapsed = static_cast<float>(Time::PreciseNow() - _fadeStart);
  return WithAlpha(_tint, Lerp(_fadeFrom, _tint.a, elapsed / _fadeSeconds));
}

void Graphic::SetTint(const Color& tint) {
  _tint = tint;
  _fadeSeconds = 0;
}

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
  // Read before the target is overwritten, so a fade that interrupts another starts from the alpha
  // now showing.
  _fadeFrom = Tint().a;
  _tint.a = alpha;
  _fadeSeconds = seconds;
  _fadeStart = Time::PreciseNow();
}

void Outline::Paint(ShapePainter& painter, const PaintStyle& style) {
  painter.Stroke(style.Place.Local, _cornerRadius, _width, {PaintColor(style)});
}

}  // namespace kestrel
