// The headers of PNG and JPEG files, read by the same libraries that decode them, so that what a
// header is found to claim is what the decoder would set aside room for.
#include <fmt/format.h>

#include <csetjmp>
#include <cstdio>  // Before jpeglib.h, which needs FILE.
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

#include "kestrel/render/picture.h"

namespace kestrel {
namespace {

struct PngReading {
  std::string_view Bytes;
  size_t At = 0;
  char Reason[128] = "it is damaged";
};

void ReadPngBytes(png_structp png, png_bytep into, size_t count) {
  auto& reading = *static_cast<PngReading*>(png_get_io_ptr(png));
  if (count > reading.Bytes.size() - reading.At) {
    png_error(png, "it ends inside its header");
  }
  std::memcpy(into, reading.Bytes.data() + reading.At, count);
  reading.At += count;
}

void KeepPngError(png_structp png, png_const_charp message) {
  auto& reading = *static_cast<PngReading*>(png_get_error_ptr(png));
  std::snprintf(reading.Reason, sizeof(reading.Reason), "%s", message);
  png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

// Reads the chunks up to the pixels; false, with the reason, when they are damaged. The size is
// kept even then, once the first chunk has given it.
bool ReadPngHeader(PngReading& reading, glm::ivec2& size) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, KeepPngError, IgnorePngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  bool isRead = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    // Every claim is read as it stands, and the caller judges it; the decoder checks the sums.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_read_fn(png, &reading, ReadPngBytes);
    png_read_info(png, info);
    isRead = true;
  }
  size = {static_cast<int>(png_get_image_width(png, info)),
          static_cast<int>(png_get_image_height(png, info))};
  png_destroy_read_struct(&png, &info, nullptr);
  return isRead;
}

struct JpegErrors {
  jpeg_error_mgr Manager;
  std::jmp_buf Back;
  char Reason[JMSG_LENGTH_MAX] = "it is damaged";
  glm::ivec2 Size{0};  // As the frame header claims it, when one was read before the damage.
};

void KeepJpegError(j_common_ptr jpeg) {
  auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
  errors->Manager.format_message(jpeg, errors->Reason);
  // Only a whole frame header is a claim: one cut short reads on through made-up bytes, and fails
  // before it has room for its components.
  if (const auto* decompress = reinterpret_cast<j_decompress_ptr>(jpeg);
      decompress->comp_info != nullptr) {
    errors->Size = {static_cast<int>(decompress->image_width),
                    static_cast<int>(decompress->image_height)};
  }
  std::longjmp(errors->Back, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// Reads the segments up to the first scan; false, with the reason, when they are damaged. The size
// is kept even then, once the frame header has given it.
bool ReadJpegHeader(std::string_view bytes, JpegErrors& errors) {
  jpeg_decompress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors.Manager);
  errors.Manager.error_exit = KeepJpegError;
  errors.Manager.output_message = IgnoreJpegMessage;
  bool isRead = false;
  if (setjmp(errors.Back) == 0) {
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
    errors.Size = {static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)};
    isRead = true;
  }
  jpeg_destroy_decompress(&jpeg);
  return isRead;
}

[[noreturn]] void FailToReadHeader(std::string_view source, std::string_view reason) {
  throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", source, reason));
}

}  // namespace

PictureHeader ReadPictureHeader(std::string_view bytes, std::string_view source) {
  constexpr size_t kPngSignature = 8;
  constexpr std::string_view kJpegStart("\xff\xd8", 2);
  PictureHeader header;
  if (bytes.size() >= kPngSignature &&
      png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kPngSignature) == 0) {
    PngReading reading{.Bytes = bytes};
    glm::ivec2 size;
    const bool isRead = ReadPngHeader(reading, size);
    header = {EPictureFormat::Png, size, isRead ? "" : reading.Reason};
  } else if (bytes.starts_with(kJpegStart)) {
    JpegErrors errors;
    const bool isRead = ReadJpegHeader(bytes, errors);
    header = {EPictureFormat::Jpeg, errors.Size, isRead ? "" : errors.Reason};
  } else {
    FailToReadHeader(source, "it is neither PNG nor JPEG");
  }
  if (header.Size.x <= 0 || header.Size.y <= 0) {
    FailToReadHeader(source, header.Damage);
  }
  return header;
}

}  // namespace kestrel
