#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kestrel/ui/rect.h"
#include "kestrel/ui/text_format.h"

namespace kestrel {

class Input;
class ShapePainter;
class Texture;

// Screen pixels from the upper left corner, y down.
struct GuiRect {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
};

// Labels, pictures and buttons that are described anew in every frame, by the listeners of
// Ui::OnImmediatePass, and drawn over all canvases.
class ImmediateGui {
 public:
  struct Item {
    Rect Area;
    // Only buttons have one.
    std::string Name;
    std::shared_ptr<const Texture> Picture;
    bool KeepsProportions = false;
    std::string Words;
    TextFormat Format;
    Color Ink{1};
  };

  // The format's size is in pixels here.
  void Label(const GuiRect& rect, std::string text, const TextFormat& format, const Color& color);
  // Stretched over the rectangle; nothing for an empty picture.
  void Picture(const GuiRect& rect, std::shared_ptr<const Texture> picture);
  // Centred in the rectangle, as large as fits.
  void Icon(const GuiRect& rect, std::shared_ptr<const Texture> picture);
  // True in the frame in which it is tapped. The name is for test scripts.
  bool Button(std::string name, const GuiRect& rect, std::shared_ptr<const Texture> icon = {});

  void BeginPass(const Input& input);
  const std::vector<Item>& Items() const { return _items; }
  void Paint(ShapePainter& painter) const;

 private:
  struct Tap {
    Vec2 From;
    Vec2 To;
  };

  std::vector<Item> _items;
  std::map<int, Vec2> _pressPositions;
  std::vector<Tap> _taps;
};

}  // namespace kestrel
