/*
 * Paints a full-screen notice through the immediate interface, with sizes taken from the current
 * screen on each call. The constructor makes the three plain textures once, and Show then draws
 * with them and passes on whether the quit button was pressed.
 */
#include "kestrel/ui/halt_screen.h"

#include <fmt/format.h>

#include "kestrel/render/texture.h"
#include "kestrel/ui/immediate_gui.h"
#include "kestrel/ui/ui.h"

namespace kestrel {
namespace {

const Color kInk{1};

// A single pixel is enough, as one colour looks the same stretched over any rectangle.
std::shared_ptr<const Texture> Plain(Rgba8 color) {
  return std::make_shared<Texture>(Picture(1, 1, color));
}

// `x`, `y`, `width` and `height` are fractions of the screen.
GuiRect Place(float x, float y, float width, float height) {
  const Vec2 screen = Ui::ScreenSize();
  return {x * screen.x, y * screen.y, width * screen.x, height * screen.y};
}

}  // namespace

HaltScreen::HaltScreen()
    : _shade(Plain({8, 10, 16, 230})),
      _panel(Plain({30, 36, 48, 255})),
      _accent(Plain({255, 176, 32, 255})) {}

HaltScreen::~HaltScreen() = default;

bool HaltScreen::Show(ImmediateGui& gui, std::string_view file) {
  const float screenHeight = Ui::ScreenSize().y;
  const auto format = [&](float size, EFontWeight weight) {
    // Letter sizes are fractions of the screen height, cut to whole numbers: 0.032 of 720 is
    // 23.04, so 23.
    return TextFormat{.Size = std::trunc(size * screenHeight), .Weight = weight, .Wrap = true};
  };
  // The order runs from back to front: the shade over the whole screen, the panel, then the texts
  // and the button.
  gui.Picture(Place(0, 0, 1, 1), _shade);
  gui.Picture(Place(0.2f, 0.25f, 0.6f, 0.5f), _panel);
  gui.Label(Place(0.22f, 0.28f, 0.56f, 0.1f), "The game cannot go on",
            format(0.06f, EFontWeight::Title), kInk);
  gui.Label(Place(0.22f, 0.39f, 0.56f, 0.2f),
            fmt::format("This file of the game is missing, damaged or cannot be opened:\n{}\nMake "
                        "room on the disk or install the game again to play.",
                        file),
            format(0.032f, EFontWeight::Regular), kInk);
  // Picture, label and button share this rectangle, so the area that reacts is the one the player
  // sees.
  const GuiRect quit = Place(0.4f, 0.61f, 0.2f, 0.09f);
  gui.Picture(quit, _accent);
  gui.Label(quit, "QUIT", format(0.04f, EFontWeight::Bold), Color(0, 0, 0, 1));
  return gui.Button("HaltQuit", quit);
}

}  // namespace kestrel
