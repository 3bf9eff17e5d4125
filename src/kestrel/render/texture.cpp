#include "kestrel/render/texture.h"

namespace kestrel {

Texture::Texture(Picture picture, ETextureFilter filter, ETextureWrap wrap)
    : _picture(std::move(picture)), _filter(filter), _wrap(wrap) {}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
  return std::make_shared<Texture>(LoadPicture(file), ETextureFilter::Mipmapped);
}

Picture& Texture::Edit() {
  ++_revision;
  return _picture;
}

}  // namespace kestrel
