#include "kestrel/render/texture.h"

#include <utility>

namespace kestrel {

Texture::Texture(Picture picture, ETextureFilter filter, ETextureWrap wrap)
    : _picture(std::move(picture)), _filter(filter), _wrap(wrap) {}

Texture::Texture(Decoder decode, ETextureFilter filter, ETextureWrap wrap)
    : _decode(std::move(decode)), _filter(filter), _wrap(wrap) {}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
  const auto decode = [file] { return LoadPicture(file); };
  auto texture = std::make_shared<Texture>(decode, ETextureFilter::Mipmapped, ETextureWrap::Clamp);
  // A damaged file is reported now, not when it is first drawn.
  texture->Size();
  return texture;
}

Picture& Texture::Edit() {
  if (_decode) {
    _picture = std::exchange(_decode, nullptr)();
  }
  ++_revision;
  return _picture;
}

glm::ivec2 Texture::Size() const {
  if (!_decode) {
    return {_picture.Width, _picture.Height};
  }
  if (!_decodedSize) {
    const Picture picture = _decode();
    _decodedSize = {picture.Width, picture.Height};
  }
  return *_decodedSize;
}

}  // namespace kestrel
