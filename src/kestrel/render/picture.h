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

enum class EPictureFormat { Png, Jpeg };

// What a picture file's header claims.
struct PictureHeader {
  EPictureFormat Format = EPictureFormat::Png;
  glm::ivec2 Size{0};
  std::string Damage;  // Why the rest of the header cannot be read; empty when it can.
};

// Reads the header of a PNG or JPEG file with its decoder's own reader, and no pixel. Throws,
// naming `source`, when the file is neither, or is damaged before it claims a size.
PictureHeader ReadPictureHeader(std::string_view bytes, std::string_view source);
// Decodes a PNG or JPEG file's bytes. Throws, naming `source`, when they are damaged, or when the
// header claims a side longer than `longestSide` (before any room is set aside for the pixels).
Picture DecodePicture(std::string_view bytes, std::string_view source,
                      int longestSide = kMaxPictureSide);
// Draws an SVG document to fit `size`, or at its own size when that is zero.
Picture RasterizeSvg(std::string_view document, std::string_view source, glm::ivec2 size = {});
// Reads a PNG, JPEG or SVG file. Throws, naming the file.
Picture LoadPicture(const std::filesystem::path& file);
// The size that LoadPicture gives, read from the header and not from the pixels, which may still
// turn out damaged. Throws, naming the file, when the header already is.
glm::ivec2 ReadPictureSize(const std::filesystem::path& file);

std::string EncodePng(const Picture& picture);
// Makes missing folders. Throws, naming the file.
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace kestrel
