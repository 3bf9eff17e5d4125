#include "assetgen/kit/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

// An opaque picture is written without alpha, so that it also takes a quarter less memory while the
// game decodes it.
std::string EncodePng(const Picture& picture) {
  const bool isOpaque = std::ranges::all_of(
      picture.Pixels, [](const Color& pixel) { return ToByte(pixel.A) == 255; });
  const int channels = isOpaque ? 3 : 4;
  std::vector<Uint8> bytes;
  bytes.reserve(picture.Pixels.size() * channels);
  for (const Color& pixel : picture.Pixels) {
    for (const float channel : {pixel.R, pixel.G, pixel.B, pixel.A}) {
      bytes.push_back(ToByte(channel));
    }
    if (isOpaque) {
      bytes.pop_back();
    }
  }
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), picture.Width, picture.Height, channels * 8,
                                         picture.Width * channels,
                                         isOpaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // Room for pixels that do not compress at all.
  std::string file(bytes.size() * 2 + 1024, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    throw std::runtime_error(IMG_GetError());
  }
  file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return file;
}

}  // namespace assetgen
