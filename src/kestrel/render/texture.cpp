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

PixelRegion PixelRegion::Joined(const PixelRegion& other) const {
  const glm::ivec2 corner = glm::min(Corner, other.Corner);
  return {corner, glm::max(Corner + Size, other.Corner + other.Size) - corner};
}

Picture& Texture::Edit() {
  if (_decode) {
    _picture = std::exchange(_decode, nullptr)();
  }
  _wholeRevision = ++_revision;
  _changes.clear();
  return _picture;
}

Picture& Texture::Edit(const PixelRegion& region) {
  if (_decode) {
    return Edit();
  }
  if (_changes.size() == kRememberedRegions) {
    _wholeRevision = _changes.front().Revision;
    _changes.erase(_changes.begin());
  }
  _changes.push_back({++_revision, region});
  return _picture;
}

std::optional<PixelRegion> Texture::ChangedSince(uint32_t revision) const {
  if (revision < _wholeRevision) {
    return std::nullopt;
  }
  std::optional<PixelRegion> changed;
  for (const Change& change : _changes) {
    if (change.Revision > revision) {
      changed = changed ? changed->Joined(change.Region) : change.Region;
    }
  }
  return changed.value_or(PixelRegion{});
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
