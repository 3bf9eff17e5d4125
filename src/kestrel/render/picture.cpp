#include "kestrel/render/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kestrel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void FailToRead(std::string_view source, std::string_view reason) {
  throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", source, reason));
}

Stream OpenBytes(std::string_view bytes, std::string_view source) {
  Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!stream) {
    FailToRead(source, "it is empty");
  }
  return stream;
}

// Takes ownership of `decoded`, which is null after a failure.
Picture ToPicture(SDL_Surface* decoded, std::string_view source) {
  Surface rgba(decoded, SDL_FreeSurface);
  if (!rgba) {
    FailToRead(source, SDL_GetError());
  }
  if (std::max(rgba->w, rgba->h) > kMaxPictureSide) {
    FailToRead(source, "it is too large");
  }
  // Only an indexed picture, or one with a colour that means transparent, needs a whole converted
  // copy on the way.
  if (SDL_ISPIXELFORMAT_INDEXED(rgba->format->format) || SDL_HasColorKey(rgba.get())) {
    rgba.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) {
    FailToRead(source, SDL_GetError());
  }
  Picture picture(rgba->w, rgba->h);
  if (SDL_ConvertPixels(rgba->w, rgba->h, rgba->format->format, rgba->pixels, rgba->pitch,
                        SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), rgba->w * 4) != 0) {
    FailToRead(source, SDL_GetError());
  }
  return picture;
}

int ReadBigEndian16(std::string_view bytes, size_t at) {
  return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

// What the PNG header (the first chunk, which must be IHDR) claims. The size is stored as two
// 32-bit numbers; only their low halves are read, and a high half that is not zero reads as larger
// than any picture we take.
std::optional<glm::ivec2> ReadPngSize(std::string_view bytes) {
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  constexpr int kMuchTooLarge = std::numeric_limits<int>::max();
  if (bytes.size() < kHeightAt + 4 || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  const auto side = [&](size_t at) {
    return ReadBigEndian16(bytes, at) != 0 ? kMuchTooLarge : ReadBigEndian16(bytes, at + 2);
  };
  return glm::ivec2(side(kWidthAt), side(kHeightAt));
}

// What the first frame header (SOFn) of a JPEG claims, found by skipping the segments before it.
std::optional<glm::ivec2> ReadJpegSize(std::string_view bytes) {
  constexpr unsigned char kMarker = 0xFF;
  size_t at = 2;  // After the start of image.
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != kMarker) {
      return std::nullopt;
    }
    const auto type = static_cast<unsigned char>(bytes[at + 1]);
    if (type == kMarker) {  // A fill byte.
      ++at;
      continue;
    }
    // Markers that stand alone: the restart markers and TEM.
    if ((type >= 0xD0 && type <= 0xD7) || type == 0x01) {
      at += 2;
      continue;
    }
    // Every SOFn but DHT, JPG and DAC, which share their range.
    const bool isFrame =
        type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
    if (isFrame) {
      if (at + 9 > bytes.size()) {
        return std::nullopt;
      }
      return glm::ivec2(ReadBigEndian16(bytes, at + 7), ReadBigEndian16(bytes, at + 5));
    }
    if (type == 0xDA || type == 0xD9) {  // The scan or the end came first.
      return std::nullopt;
    }
    at += 2 + ReadBigEndian16(bytes, at + 2);
  }
  return std::nullopt;
}

// Before decoding: the decoder sets aside the whole picture as the header states it, whatever the
// bytes that follow hold.
void RequireSmallEnough(std::optional<glm::ivec2> size, std::string_view source) {
  if (size && std::max(size->x, size->y) > kMaxPictureSide) {
    FailToRead(source, "it is too large");
  }
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::string*>(stream->hidden.unknown.data1);
  bytes->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Picture::Picture(int width, int height, Rgba8 fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

Picture DecodePicture(std::string_view bytes, std::string_view source) {
  const Stream stream = OpenBytes(bytes, source);
  if (IMG_isPNG(stream.get())) {
    RequireSmallEnough(ReadPngSize(bytes), source);
    return ToPicture(IMG_LoadPNG_RW(stream.get()), source);
  }
  if (IMG_isJPG(stream.get())) {
    RequireSmallEnough(ReadJpegSize(bytes), source);
    return ToPicture(IMG_LoadJPG_RW(stream.get()), source);
  }
  FailToRead(source, "it is neither PNG nor JPEG");
}

Picture RasterizeSvg(std::string_view document, std::string_view source, glm::ivec2 size) {
  const Stream stream = OpenBytes(document, source);
  return ToPicture(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y), source);
}

Picture LoadPicture(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) {
    FailToRead(file.string(), "it cannot be opened");
  }
  const std::string bytes(std::istreambuf_iterator<char>(input), {});
  return file.extension() == ".svg" ? RasterizeSvg(bytes, file.string())
                                    : DecodePicture(bytes, file.string());
}

// An opaque picture is written without alpha: the file is smaller, and so is its decoding.
std::string EncodePng(const Picture& picture) {
  const bool isOpaque =
      std::ranges::all_of(picture.Pixels, [](const Rgba8& pixel) { return pixel.a == 255; });
  std::vector<glm::u8vec3> opaque;
  if (isOpaque) {
    opaque.assign(picture.Pixels.begin(), picture.Pixels.end());
  }
  void* pixels =
      isOpaque ? static_cast<void*>(opaque.data()) : const_cast<Rgba8*>(picture.Pixels.data());
  const int channels = isOpaque ? 3 : 4;
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.Width, picture.Height, channels * 8,
                                         picture.Width * channels,
                                         isOpaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", SDL_GetError()));
  }
  return bytes;
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  std::ofstream output(file, std::ios::binary);
  if (!(output << EncodePng(picture)).flush()) {
    throw std::runtime_error(fmt::format("Cannot write the picture {}", file.string()));
  }
}

}  // namespace kestrel
