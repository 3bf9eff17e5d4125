/*
 * Turns PNG, JPEG and SVG bytes into RGBA pictures, and pictures into PNG bytes. Each load path
 * opens the bytes as an SDL stream, has SDL_image decode or draw them, and ends in ToPicture,
 * which copies the pixels into a tightly packed Picture. For PNG and JPEG the header is judged
 * before any decoding. Failures to read are thrown with the source's name, and unique pointers
 * free the SDL objects on the way out.
 */
#include "kestrel/render/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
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
  // SDL gives null for a length of zero, hence the reason below. The stream does not copy the
  // bytes, so they must outlive it.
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
  // DecodePicture has already judged the header's claim, but the size of a drawn SVG is first
  // checked here.
  if (std::max(rgba->w, rgba->h) > kMaxPictureSide) {
    FailToRead(source, "it is too large");
  }
  // Only an indexed picture, or one with a colour that means transparent, needs a whole converted
  // copy on the way.
  if (SDL_ISPIXELFORMAT_INDEXED(rgba->format->format) || SDL_HasColorKey(rgba.get())) {
    // The conversion reads `decoded` before reset frees it; a null result is caught by the next
    // check.
    rgba.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) {
    FailToRead(source, SDL_GetError());
  }
  Picture picture(rgba->w, rgba->h);
  // The surface's rows may be padded, so its own pitch is passed; the Picture's rows are exactly
  // four bytes a pixel.
  if (SDL_ConvertPixels(rgba->w, rgba->h, rgba->format->format, rgba->pixels, rgba->pitch,
                        SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), rgba->w * 4) != 0) {
    FailToRead(source, SDL_GetError());
  }
  return picture;
}

// The size that an SVG document's root gives in plain pixels, as in `width="128" height="96"`;
// nothing when it gives it otherwise, and only drawing it tells.
std::optional<glm::ivec2> ReadSvgSize(std::string_view document) {
  const size_t root = document.find("<svg");
  const size_t end = document.find('>', root);
  if (root == document.npos || end == document.npos) {
    return std::nullopt;
  }
  const std::string_view tag = document.substr(root, end - root);
  const auto side = [&](std::string_view name) {
    int pixels = 0;
    // The leading space keeps `stroke-width` from matching `width`. It is also one of the three
    // characters skipped below besides the name, with the equals sign and the opening quote.
    const size_t at = tag.find(fmt::format(" {}=\"", name));
    if (at == tag.npos) {
      return pixels;
    }
    const char* first = tag.data() + at + name.size() + 3;
    const char* last = tag.data() + tag.size();
    const auto [after, error] = std::from_chars(first, last, pixels);
    const std::string_view unit(after, std::find(after, last, '"') - after);
    // What follows the digits up to the quote must be nothing or px: `128` and `128px` give 128,
    // while `12.5` leaves `.5` and `100%` leaves `%`, so both give 0, which counts as not given.
    return error == std::errc() && (unit.empty() || unit == "px") ? pixels : 0;
  };
  const glm::ivec2 size(side("width"), side("height"));
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) {
    FailToRead(file.string(), "it cannot be opened");
  }
  return std::string(std::istreambuf_iterator<char>(input), {});
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::string*>(stream->hidden.unknown.data1);
  bytes->append(static_cast<const char*>(data), size * count);
  // SDL expects the number of items written, not of bytes; less than `count` would mean a failure.
  return count;
}

}  // namespace

Picture::Picture(int width, int height, Rgba8 fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

Picture DecodePicture(std::string_view bytes, std::string_view source, int longestSide) {
  // The decoder sets aside the whole picture as the header states it, whatever the bytes that
  // follow hold.
  const PictureHeader header = ReadPictureHeader(bytes, source);
  // Checked before the damage, so a header that is both too large and damaged is reported as too
  // large.
  if (std::max(header.Size.x, header.Size.y) > longestSide) {
    FailToRead(source, fmt::format("its header claims {} x {} pixels: it is too large",
                                   header.Size.x, header.Size.y));
  }
  if (!header.Damage.empty()) {
    FailToRead(source, header.Damage);
  }
  const Stream stream = OpenBytes(bytes, source);
  return ToPicture(header.Format == EPictureFormat::Png ? IMG_LoadPNG_RW(stream.get())
                                                        : IMG_LoadJPG_RW(stream.get()),
                   source);
}

Picture RasterizeSvg(std::string_view document, std::string_view source, glm::ivec2 size) {
  const Stream stream = OpenBytes(document, source);
  return ToPicture(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y), source);
}

Picture LoadPicture(const std::filesystem::path& file) {
  const std::string bytes = ReadWhole(file);
  // Only the exact extension .svg picks the rasterizer; other files are told apart by their first
  // bytes, so a JPEG named .png still loads.
  return file.extension() == ".svg" ? RasterizeSvg(bytes, file.string())
                                    : DecodePicture(bytes, file.string());
}

glm::ivec2 ReadPictureSize(const std::filesystem::path& file) {
  const std::string bytes = ReadWhole(file);
  if (file.extension() != ".svg") {
    const PictureHeader header = ReadPictureHeader(bytes, file.string());
    if (!header.Damage.empty()) {
      FailToRead(file.string(), header.Damage);
    }
    return header.Size;
  }
  if (const auto declared = ReadSvgSize(bytes)) {
    return *declared;
  }
  const Picture drawn = RasterizeSvg(bytes, file.string());
  return {drawn.Width, drawn.Height};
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
  // The surface borrows the pixels, so `opaque` and `picture` must outlive it. A row is the width
  // times the channels: 640 opaque pixels take 1920 bytes.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.Width, picture.Height, channels * 8,
                                         picture.Width * channels,
                                         isOpaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  // The final 0 keeps SDL from closing the stream, which lives on the stack and has no close
  // function.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw std::runtime_error(fmt::format("Cannot encode a PNG: {}", SDL_GetError()));
  }
  return bytes;
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
  std::error_code reportedByTheWrite;
  // A failure here is ignored, since a folder that is still missing makes the write below fail. A
  // bare file name has an empty parent path and needs no folder.
  std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
  std::ofstream output(file, std::ios::binary);
  // Without the flush, an error in writing the last buffered bytes would arise only in the
  // destructor, which reports nothing.
  if (!(output << EncodePng(picture)).flush()) {
    throw std::runtime_error(fmt::format("Cannot write the picture {}", file.string()));
  }
}

}  // namespace kestrel
