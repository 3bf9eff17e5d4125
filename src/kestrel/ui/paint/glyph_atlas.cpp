/*
 * Rasterises each glyph once and packs it into a shared page, in rows from the top. Find looks a
 * glyph up by character, size, outline and font, and on a miss reserves a place, stamps the
 * coverage and records the quad to draw. When a page is full, a new one begins and all entries are
 * forgotten; glyphs copied earlier keep the old page alive through their pointer.
 */
#include "kestrel/ui/paint/glyph_atlas.h"

#include <algorithm>

#include "kestrel/ui/paint/font.h"

namespace kestrel {
namespace {

constexpr int kPageSide = 1024;
// Keeps filtering from reading the neighbours.
constexpr int kGap = 3;
constexpr float kOutlineStepsPerPixel = 2;

void Stamp(CoverageMap& page, const GlyphBitmap& bitmap, glm::ivec2 corner) {
  for (int y = 0; y < bitmap.Size.y; ++y) {
    const auto row = bitmap.Coverage.begin() + static_cast<ptrdiff_t>(y) * bitmap.Size.x;
    std::copy(row, row + bitmap.Size.x, &page.At(corner.x, corner.y + y));
  }
}

}  // namespace

const AtlasGlyph& GlyphAtlas::Find(const Font& font, char32_t character, int pixelSize,
                                   float outline) {
  // Outlines are rounded up to half pixels, so that nearly equal ones share an entry: 1.2 becomes
  // 3 steps, drawn as 1.5.
  const int steps = static_cast<int>(std::ceil(outline * kOutlineStepsPerPixel));
  const std::tuple key(character, pixelSize, steps, &font);
  if (const auto known = _glyphs.find(key); known != _glyphs.end()) {
    return known->second;
  }
  const GlyphBitmap bitmap = font.Rasterise(character, pixelSize, steps / kOutlineStepsPerPixel);
  // Must come before the stamp and the new entry, since it may change the page and clear the map.
  const glm::ivec2 corner = Reserve(bitmap.Size);
  Stamp(_page->EditCoverage({corner, bitmap.Size}), bitmap, corner);

  // A clear pixel all round lets the edges blend between screen pixels.
  const Vec2 size = bitmap.Size + 2;
  const Vec2 upperLeft = bitmap.Bearing + glm::ivec2(-1, 1);
  const Vec2 texel = corner - 1;
  const Vec2 down(0, size.y), right(size.x, 0);
  // Page rows run downwards, so the lower left corner has the larger v. A 10 by 12 glyph at (3, 3)
  // gets Uv from (2, 16) to (14, 2), over 1024.
  return _glyphs[key] = {_page,
                         {upperLeft - down, upperLeft + right},
                         {(texel + down) / float{kPageSide}, (texel + right) / float{kPageSide}}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (_cursor.x + size.x + kGap > kPageSide) {
    // The next row starts below the tallest glyph of this one, and its own height counts from 0
    // again.
    _cursor = {kGap, _cursor.y + std::exchange(_rowHeight, 0) + kGap};
  }
  // Checked after the row change, because the new row may be the one that does not fit.
  if (!_page || _cursor.y + size.y + kGap > kPageSide) {
    StartPage();
  }
  _rowHeight = std::max(_rowHeight, size.y);
  return std::exchange(_cursor, _cursor + glm::ivec2(size.x + kGap, 0));
}

void GlyphAtlas::StartPage() {
  _page = std::make_shared<Texture>(CoverageMap(kPageSide, kPageSide), _filter);
  _glyphs.clear();
  _cursor = {kGap, kGap};
  _rowHeight = 0;
}

}  // namespace kestrel
