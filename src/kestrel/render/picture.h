#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kestrel {

// A display (sRGB) colour with straight alpha, a byte for each channel.
using Rgba8 = glm::u8vec4;

// Pixels in memory, top row first.
struct Picture {
  Picture() = default;
  Picture(int width, int height, Rgba8 fill = Rgba8(0));

  Rgba8& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  const Rgba8& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

  int Width = 0;
  int Height = 0;
  std::vector<Rgba8> Pixels;
};

// The longest side that a decoded picture may have, in pixels.
inline constexpr int kMaxPictureSide = 8192;

// Decodes a PNG or JPEG file's bytes. Throws, naming `source`, when they are damaged.
Picture DecodePicture(std::string_view bytes, std::string_view source);
// Draws an SVG document to fit `size`, or at its own size when that is zero.
Picture RasterizeSvg(std::string_view document, std::string_view source, glm::ivec2 size = {});
// Reads a PNG, JPEG or SVG file. Throws, naming the file.
Picture LoadPicture(const std::filesystem::path& file);

std::string EncodePng(const Picture& picture);
// Makes missing folders. Throws, naming the file.
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace kestrel
