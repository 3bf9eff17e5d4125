/*
 * Keeps an image as one array of colours, row after row, for drawing code to fill and EncodePng to
 * turn into PNG bytes.
 */
#pragma once

#include <string>
#include <vector>

#include "assetgen/kit/color.h"

namespace assetgen {

// Pixels in rows, the top one first.
struct Picture {
  Picture(int width, int height, Color fill = {0, 0, 0, 0})
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

  // Unchecked; with Width 4, (1, 2) is element 9.
  Color& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

  int Width;
  int Height;
  std::vector<Color> Pixels;
};

std::string EncodePng(const Picture& picture);

}  // namespace assetgen
