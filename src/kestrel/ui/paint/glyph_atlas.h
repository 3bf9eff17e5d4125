#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "kestrel/render/texture.h"
#include "kestrel/ui/rect.h"

namespace kestrel {

class Font;

struct AtlasGlyph {
  std::shared_ptr<const Texture> Page;
  // Pixels from the pen.
  Rect Shape;
  // Min belongs to the shape's lower left corner.
  Rect Uv;
};

// Packs characters into one texture as they are first drawn, and starts afresh when it is full.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(ETextureFilter filter) : _filter(filter) {}

  // The reference lasts until the next call.
  const AtlasGlyph& Find(const Font& font, char32_t character, int pixelSize, float outline);

 private:
  glm::ivec2 Reserve(glm::ivec2 size);
  void StartPage();

  ETextureFilter _filter;
  std::shared_ptr<Texture> _page;
  std::map<std::tuple<char32_t, int, int, const Font*>, AtlasGlyph> _glyphs;
  glm::ivec2 _cursor{};
  int _rowHeight = 0;
};

}  // namespace kestrel
