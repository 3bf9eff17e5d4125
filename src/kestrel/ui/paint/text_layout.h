#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kestrel/ui/rect.h"
#include "kestrel/ui/text_format.h"

namespace kestrel {

class Font;
class ShapePainter;

struct PlacedGlyph {
  char32_t Character;
  // Set inside a colour tag.
  std::optional<Color> TagColor;
  // On the baseline.
  Vec2 Pen{};
};

struct TextLayout {
  std::vector<PlacedGlyph> Glyphs;
  // The format's size, or less where the text had to shrink.
  float FontSize = 0;
  Rect Bounds;
};

struct TextInk {
  Color Fill{1};
  Color OutlineColor{0, 0, 0, 1};
  float OutlineWidth = 0;
};

TextLayout LayOutText(const Font& font, std::string_view text, const TextFormat& format,
                      const Rect& box);

void PaintText(ShapePainter& painter, const Font& font, const TextLayout& layout,
               const TextInk& ink);

}  // namespace kestrel
