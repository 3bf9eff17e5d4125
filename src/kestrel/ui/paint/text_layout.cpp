/*
 * Turns UTF-8 text into glyphs placed in a box, and paints such a layout as textured quads. A
 * Typesetter reads the characters with their tag colours, breaks them into lines, shrinks and
 * breaks again while the text does not fit, and only then sets the pens. Layouts are in the box's
 * units; the pixel size of the glyphs is chosen at paint time from the painter's placement.
 */
#include "kestrel/ui/paint/text_layout.h"

#include "kestrel/support/text.h"
#include "kestrel/ui/paint/font.h"
#include "kestrel/ui/paint/glyph_atlas.h"
#include "kestrel/ui/paint/shape_painter.h"

namespace kestrel {
namespace {

constexpr float kLineHeight = 1.22f;
constexpr float kShrinkStep = 0.96f;
// Of the wanted size; a text that does not fit even then overflows.
constexpr float kSmallest = 0.35f;
constexpr int kMaxGlyphPixels = 160;
constexpr std::u32string_view kOpenTag = U"<color=";
constexpr std::u32string_view kCloseTag = U"</color>";

// Takes a colour tag off the front of the text. Anything else that looks like a tag is just text.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors) {
  // The colours form a stack, so closing an inner tag brings the outer colour back.
  if (text.starts_with(kCloseTag) && !colors.empty()) {
    colors.pop_back();
    text.remove_prefix(kCloseTag.size());
    return true;
  }
  const size_t end = text.starts_with(kOpenTag) ? text.find('>') : text.npos;
  if (end == text.npos) {
    return false;
  }
  // An unknown colour leaves the text untouched, so ReadGlyphs takes the '<' as a character and
  // reads on.
  const auto color = ParseColor(EncodeUtf8(text.substr(kOpenTag.size(), end - kOpenTag.size())));
  if (color) {
    colors.push_back(*color);
    text.remove_prefix(end + 1);
  }
  return color.has_value();
}

std::vector<PlacedGlyph> ReadGlyphs(std::u32string_view text, bool hasTags) {
  std::vector<PlacedGlyph> glyphs;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (!hasTags || !TakeTag(text, colors)) {
      glyphs.push_back(
          {text.front(), colors.empty() ? std::nullopt : std::optional(colors.back())});
      text.remove_prefix(1);
    }
  }
  return glyphs;
}

// Breaks and places one text. Widths are in multiples of the font size.
class Typesetter {
 public:
  Typesetter(const Font& font, const TextFormat& format, const Rect& box, std::string_view text)
      : _font(font),
        _format(format),
        _box(box),
        _layout{ReadGlyphs(DecodeUtf8(text), format.Tags)} {}

  TextLayout Run() {
    Break(_format.Size);
    // A smaller size fits more on a line, so each step breaks anew. The size is tested before it
    // shrinks, so the last step may pass the limit: 100 goes to 96, 92.16 and so on, and from
    // 36.04 to 34.6 at the latest.
    while (_format.Shrink && !Fits() && _layout.FontSize > _format.Size * kSmallest) {
      Break(_layout.FontSize * kShrinkStep);
    }
    const Vec2 corner = _box.Min + (_box.Size() - _extent) * Alignment();
    _layout.Bounds = {corner, corner + _extent};
    for (size_t i = 0; i < _lines.size(); ++i) {
      Place(i);
    }
    // Lines hold indices into the glyphs, so blanks can go only once the lines are placed.
    std::erase_if(_layout.Glyphs, [](const PlacedGlyph& glyph) { return glyph.Character <= ' '; });
    return std::move(_layout);
  }

 private:
  struct Line {
    size_t Begin;
    size_t End;
    float Width;
  };

  float Advance(size_t index) const {
    const char32_t character = _layout.Glyphs[index].Character;
    return character < ' ' ? 0 : _font.Advance(character) + _format.Tracking;
  }

  Line ReadLine(size_t begin, float limit) const {
    Line line{begin, begin, 0};
    std::optional<Line> atLastSpace;
    for (; line.End < _layout.Glyphs.size(); ++line.End) {
      const char32_t character = _layout.Glyphs[line.End].Character;
      if (character == '\n') {
        break;
      }
      if (character == ' ') {
        // Saved before the space is measured, so the width leaves it out. With advances of 1 and a
        // limit of 5, "aaa bbb" overruns at the second b and breaks after 3 glyphs, 3 wide.
        atLastSpace = line;
      }
      line.Width += Advance(line.End);
      if (_format.Wrap && line.Width > limit && atLastSpace) {
        return *atLastSpace;
      }
    }
    return line;
  }

  void Break(float size) {
    _lines.clear();
    float widest = 0;
    // Starting after End skips the space or newline that ended the line. Letting begin equal the
    // glyph count gives empty text one line, and a final newline an empty line after it.
    for (size_t begin = 0; begin <= _layout.Glyphs.size(); begin = _lines.back().End + 1) {
      _lines.push_back(ReadLine(begin, _box.Size().x / size));
      widest = std::max(widest, _lines.back().Width);
    }
    _layout.FontSize = size;
    _extent = Vec2(widest, 1 + (_lines.size() - 1) * kLineHeight) * size;
  }

  bool Fits() const { return glm::all(glm::lessThanEqual(_extent, _box.Size() + 0.01f)); }

  // The point of the box, as a fraction, that the text gathers at.
  Vec2 Alignment() const {
    // Values count in rows of three from the top left: 0 gives (0, 1), 4 the middle, 8 (1, 0).
    const int align = static_cast<int>(_format.Align);
    return Vec2(align % 3, 2 - align / 3) / 2.0f;
  }

  // Needs the bounds and font size that Run has settled. With size 20 and a cap height of 0.7, the
  // first baseline lies 17 below the top and the next one 24.4 lower.
  void Place(size_t index) {
    const float size = _layout.FontSize;
    const Line& line = _lines[index];
    const float top = _layout.Bounds.Max.y;
    // Capitals and digits sit in the middle of their line.
    Vec2 pen(_box.Min.x + (_box.Size().x - line.Width * size) * Alignment().x,
             top - size * ((1 + _font.CapHeight()) / 2 + index * kLineHeight));
    for (size_t i = line.Begin; i < line.End; ++i) {
      _layout.Glyphs[i].Pen = pen;
      pen.x += Advance(i) * size;
    }
  }

  const Font& _font;
  const TextFormat& _format;
  Rect _box;
  TextLayout _layout;
  std::vector<Line> _lines;
  Vec2 _extent{};
};

void PaintPass(ShapePainter& painter, const Font& font, const TextLayout& layout, Color color,
               float outline) {
  const Placement& place = painter.Place();
  const float scale = place.Scale();
  const float wanted = layout.FontSize * scale;
  // Written this way round, the test also turns away a size that is not a number. A zero scale
  // ends here, before the divisions by it.
  if (!(wanted >= 1)) {
    return;
  }
  const int pixels = static_cast<int>(std::min<float>(wanted + 0.5f, kMaxGlyphPixels));
  // Up to the cap, a glyph pixel covers one screen pixel. Beyond it glyphs are stretched: a wanted
  // 320 uses 160-pixel glyphs at twice their size.
  const float unitsPerPixel = wanted > kMaxGlyphPixels ? layout.FontSize / pixels : 1 / scale;
  const float outlinePixels = std::min(outline / unitsPerPixel, pixels / 4.0f);
  for (const PlacedGlyph& placed : layout.Glyphs) {
    const AtlasGlyph& glyph = painter.Glyphs().Find(font, placed.Character, pixels, outlinePixels);
    // A baseline between two rows of pixels would blur the whole line.
    const float row = place.ToScreen(placed.Pen).y;
    // Slanted text crosses rows anyway and is left alone. The shift is found in pixels, then
    // divided by the scale to give units.
    const float nudge = place.Matrix[0].y == 0 ? (std::round(row) - row) / scale : 0;
    const Vec2 pen = placed.Pen + Vec2(0, nudge);
    // A zero outline marks the fill pass; only there do tag colours show, faded by the ink's
    // alpha.
    const Color tint =
        placed.TagColor && outline == 0 ? *placed.TagColor * Color(1, 1, 1, color.a) : color;
    painter.Quad({pen + glyph.Shape.Min * unitsPerPixel, pen + glyph.Shape.Max * unitsPerPixel},
                 {tint, tint, glyph.Page, glyph.Uv});
  }
}

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view text, const TextFormat& format,
                      const Rect& box) {
  return Typesetter(font, format, box, text).Run();
}

void PaintText(ShapePainter& painter, const Font& font, const TextLayout& layout,
               const TextInk& ink) {
  // The outline goes first so that the fill lies over it, and takes the fill's alpha so that both
  // fade together.
  if (ink.OutlineWidth > 0) {
    const Color color = ink.OutlineColor * Color(1, 1, 1, ink.Fill.a);
    PaintPass(painter, font, layout, color, ink.OutlineWidth);
  }
  PaintPass(painter, font, layout, ink.Fill, 0);
}

}  // namespace kestrel
