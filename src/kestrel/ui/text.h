#pragma once

#include <memory>
#include <string>

#include "kestrel/ui/graphic.h"
#include "kestrel/ui/text_format.h"

namespace kestrel {

struct TextLayout;

// Latin or Cyrillic text in its object's rectangle. It is laid out only when drawn or measured.
class Text final : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  // The room that the letters take as they are laid out now, in the rectangle's own units.
  Rect LetterBounds();

  void Paint(ShapePainter& painter, const PaintStyle& style) override;

  TextFormat Format;
  float OutlineWidth = 0;
  Color OutlineColor{0, 0, 0, 1};

 private:
  const TextLayout& LayOut(const Rect& area);

  std::string _text;
  std::shared_ptr<const TextLayout> _layout;
  // What `_layout` was made for.
  TextFormat _layoutFormat;
  Rect _layoutArea;
};

}  // namespace kestrel
