#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "kestrel/render/picture.h"

namespace kestrel {

enum class ETextureFilter {
  Nearest,
  Linear,
  Mipmapped,  // For pictures drawn much smaller than they are; costly to change.
};

enum class ETextureWrap { Clamp, Repeat };

// A picture to draw with; (0, 0) is its top left corner and (1, 1) its bottom right. It needs no
// graphics context: the renderer uploads it when it is first drawn and again after each change.
class Texture {
 public:
  using Decoder = std::function<Picture()>;

  explicit Texture(Picture picture, ETextureFilter filter = ETextureFilter::Linear,
                   ETextureWrap wrap = ETextureWrap::Clamp);
  // Holds no pixels of its own, but decodes them when they are needed.
  Texture(Decoder decode, ETextureFilter filter, ETextureWrap wrap);

  static constexpr std::array kExtensions{".png", ".svg", ".jpg"};
  // Gives a mipmapped texture that reads the file again when it is drawn. Throws, naming the file.
  static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

  int Width() const { return Size().x; }
  int Height() const { return Size().y; }
  ETextureFilter Filter() const { return _filter; }
  ETextureWrap Wrap() const { return _wrap; }
  Picture Pixels() const { return _decode ? _decode() : _picture; }

  // Counts as a change: finish writing before the frame is drawn. The size may change too.
  Picture& Edit();
  // Grows with every change.
  uint32_t Revision() const { return _revision; }

 private:
  glm::ivec2 Size() const;

  Picture _picture;  // Empty while there is a decoder.
  Decoder _decode;
  mutable std::optional<glm::ivec2> _decodedSize;
  ETextureFilter _filter;
  ETextureWrap _wrap;
  uint32_t _revision = 1;
};

}  // namespace kestrel
