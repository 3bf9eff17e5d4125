#pragma once

#include "kestrel/ui/ui_component.h"

namespace kestrel {

// Something coloured that fills its object's rectangle: an image, a text or an outline.
class Graphic : public UiComponent {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }

  // A second colour that multiplies the first, for animations that leave the design alone.
  Color Tint() const;
  void SetTint(const Color& tint);
  // Moves the tint's alpha from where it is now, replacing a fade that is running.
  void CrossFadeAlpha(float alpha, float seconds);

  // Whether touches stop here. Buttons and other controls always stop them.
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

 protected:
  Color PaintColor(const PaintStyle& style) const { return _color * Tint() * style.Tint; }

 private:
  Color _color{1};
  // Its alpha is where the fade ends.
  Color _tint{1};
  float _fadeFrom = 1;
  float _fadeSeconds = 0;
  double _fadeStart = 0;
  bool _blocksTouches = false;
};

// A line along the inside of the rectangle, to be switched on and off as a highlight.
class Outline final : public Graphic {
 public:
  Outline(float width, float cornerRadius) : _width(width), _cornerRadius(cornerRadius) {}

  void Paint(ShapePainter& painter, const PaintStyle& style) override;

 private:
  float _width;
  float _cornerRadius;
};

}  // namespace kestrel
