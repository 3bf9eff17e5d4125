/*
 * Gathers what is described during one frame, then draws it. BeginPass empties the list and turns
 * finished touches into taps, the describing calls append items whose rectangles are already
 * turned to the screen's upward y, and Paint draws them in that order, later ones on top. Press
 * positions are carried from pass to pass, since a finger may stay down for many frames.
 */
#include "kestrel/ui/immediate_gui.h"

#include "kestrel/input/input.h"
#include "kestrel/ui/paint/font.h"
#include "kestrel/ui/paint/shape_painter.h"
#include "kestrel/ui/paint/text_layout.h"
#include "kestrel/ui/ui.h"

namespace kestrel {
namespace {

// On a screen 600 high, Y 10 and Height 20 give y from 570 to 590.
Rect ToScreen(const GuiRect& rect) {
  const float top = Ui::ScreenSize().y - rect.Y;
  return {{rect.X, top - rect.Height}, {rect.X + rect.Width, top}};
}

}  // namespace

void ImmediateGui::Label(const GuiRect& rect, std::string text, const TextFormat& format,
                         const Color& color) {
  _items.push_back(
      {.Area = ToScreen(rect), .Words = std::move(text), .Format = format, .Ink = color});
}

void ImmediateGui::Picture(const GuiRect& rect, std::shared_ptr<const Texture> picture) {
  _items.push_back({.Area = ToScreen(rect), .Picture = std::move(picture)});
}

void ImmediateGui::Icon(const GuiRect& rect, std::shared_ptr<const Texture> picture) {
  Picture(rect, std::move(picture));
  _items.back().KeepsProportions = true;
}

bool ImmediateGui::Button(std::string name, const GuiRect& rect,
                          std::shared_ptr<const Texture> icon) {
  Icon(rect, std::move(icon));
  _items.back().Name = std::move(name);
  const Rect area = _items.back().Area;
  // A tap counts when it began and ended inside, and is erased as it is counted, so of two
  // overlapping buttons the first described gets it.
  return std::erase_if(
      _taps, [&](const Tap& tap) { return area.Contains(tap.From) && area.Contains(tap.To); });
}

void ImmediateGui::BeginPass(const Input& input) {
  _items.clear();
  _taps.clear();
  for (const Touch& touch : input.Touches()) {
    if (touch.Phase == ETouchPhase::Began) {
      _pressPositions[touch.FingerId] = touch.Position;
    } else if (touch.IsOver()) {
      // The entry goes whenever the touch is over, but only a touch that Ended becomes a tap.
      const auto press = _pressPositions.extract(touch.FingerId);
      if (press && touch.Phase == ETouchPhase::Ended) {
        _taps.push_back({press.mapped(), touch.Position});
      }
    }
  }
}

void ImmediateGui::Paint(ShapePainter& painter) const {
  // Canvases painted earlier leave their placement and alpha in the painter, while these items are
  // already in screen pixels.
  painter.MoveTo({}, 1);
  for (const Item& item : _items) {
    if (item.Picture) {
      const Vec2 pixels(item.Picture->Width(), item.Picture->Height());
      painter.Quad(item.KeepsProportions ? item.Area.Fitted(pixels) : item.Area,
                   {.Source = item.Picture});
    } else if (!item.Words.empty()) {
      const Font& font = Fonts::Current().Get(item.Format.Weight);
      PaintText(painter, font, LayOutText(font, item.Words, item.Format, item.Area), {item.Ink});
    }
  }
}

}  // namespace kestrel
