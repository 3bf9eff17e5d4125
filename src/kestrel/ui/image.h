#pragma once

#include <memory>

#include "kestrel/ui/graphic.h"

namespace kestrel {

class Texture;
struct Brush;

// Which way an image grows as its fill amount goes from 0 to 1. Clockwise starts at the top.
enum class EFill { Rightward, Leftward, Upward, Downward, Clockwise };

// How an image is drawn; lengths are canvas units.
struct ImageShape {
  // Half the shorter side or more gives a disc or a pill.
  float CornerRadius = 0;
  // Above 0, only a ring this wide is drawn.
  float RingWidth = 0;
  // Blurs the edge over this width, for glows.
  float Softness = 0;
  // Multiplies the colour towards the bottom.
  Color Shade{1};
  float BorderWidth = 0;
  Color BorderColor{1};
  float ShadowSize = 0;
  // The picture keeps its proportions, and without a picture nothing is drawn.
  bool IsIcon = false;
  // The picture's margins, in its own pixels, that keep their size when it is stretched.
  Edges Slices;
  EFill Fill = EFill::Rightward;
};

// A coloured shape, or a picture multiplied by a colour.
class Image final : public Graphic {
 public:
  const std::shared_ptr<const Texture>& Sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<const Texture> sprite) { _sprite = std::move(sprite); }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  // The part of the picture that is shown: (0, 0) is its lower left, (1, 1) its upper right.
  const Rect& TextureWindow() const { return _window; }
  void SetTextureWindow(const Rect& window) { _window = window; }

  void Paint(ShapePainter& painter, const PaintStyle& style) override;

  ImageShape Shape;

 private:
  Rect Bounds(const Rect& area) const;
  void PaintFilled(ShapePainter& painter, const Rect& bounds, const Brush& brush) const;
  void PaintClipped(ShapePainter& painter, const Rect& bounds, const Brush& brush,
                    std::initializer_list<std::pair<Vec2, Vec2>> lines) const;
  void PaintBody(ShapePainter& painter, const Rect& bounds, const Brush& brush) const;
  void PaintSlices(ShapePainter& painter, const Rect& bounds, Brush brush) const;

  std::shared_ptr<const Texture> _sprite;
  Rect _window{{0, 0}, {1, 1}};
  float _fillAmount = 1;
};

}  // namespace kestrel
