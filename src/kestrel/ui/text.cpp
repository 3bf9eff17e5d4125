/*
 * Keeps a text's layout between calls, so that measuring and painting share it while nothing it
 * depends on has changed.
 */
#include "kestrel/ui/text.h"

#include "kestrel/ui/paint/font.h"
#include "kestrel/ui/paint/text_layout.h"

namespace kestrel {

void Text::SetText(std::string_view text) {
  if (text != _text) {
    _text = text;
    _layout.reset();
  }
}

Rect Text::LetterBounds() {
  return LayOut(Transform().Place().Local).Bounds;
}

void Text::Paint(ShapePainter& painter, const PaintStyle& style) {
  const Color color = PaintColor(style);
  if (!_text.empty() && color.a > 0) {
    PaintText(painter, Fonts::Current().Get(Format.Weight), LayOut(style.Place.Local),
              {color, OutlineColor, OutlineWidth});
  }
}

const TextLayout& Text::LayOut(const Rect& area) {
  // Format is a public field that can change without a call, so it is compared with a copy; the
  // string changes only in SetText, which drops the layout.
  if (!_layout || _layoutFormat != Format || _layoutArea != area) {
    const Font& font = Fonts::Current().Get(Format.Weight);
    _layout = std::make_shared<TextLayout>(LayOutText(font, _text, Format, area));
    _layoutFormat = Format;
    _layoutArea = area;
  }
  return *_layout;
}

}  // namespace kestrel
