#pragma once

#include <deque>

#include "kestrel/render/draw_list.h"
#include "kestrel/support/handle.h"
#include "kestrel/ui/paint/glyph_atlas.h"

namespace kestrel {

class Canvas;
class Ui;

// Gives the renderer the triangles of every canvas, whenever it draws a frame.
class CanvasPainter final : public Listener {
 public:
  explicit CanvasPainter(const Ui& ui);

 private:
  void Collect(DrawQueue& queue);
  const DrawList& PaintInWorld(const Canvas& canvas, size_t listIndex);

  const Ui& _ui;
  GlyphAtlas _screenGlyphs{ETextureFilter::Linear};
  GlyphAtlas _worldGlyphs{ETextureFilter::Mipmapped};
  DrawList _screenList;
  std::deque<DrawList> _worldLists;
};

}  // namespace kestrel
