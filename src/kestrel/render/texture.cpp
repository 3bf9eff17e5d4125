/*
 * Keeps one texture's pixels in one of three forms: a held picture, a decoder that makes the
 * picture on request, or a coverage map. An edit raises the revision and is noted either as a
 * region or as a change of the whole. Whoever keeps an older revision can ask ChangedSince how
 * much to upload again. The first edit of a decoded texture turns it into a held one.
 */
#include "kestrel/render/texture.h"

#include <stdexcept>
#include <utility>

#include "kestrel/support/error.h"

namespace kestrel {

Texture::Texture(Picture picture, ETextureFilter filter, ETextureWrap wrap)
    : _picture(std::move(picture)), _filter(filter), _wrap(wrap) {}

Texture::Texture(Decoder decode, ETextureFilter filter, ETextureWrap wrap)
    : _decode(std::move(decode)), _filter(filter), _wrap(wrap) {}

Texture::Texture(CoverageMap coverage, ETextureFilter filter)
    : _coverage(std::move(coverage)),
      _isCoverage(true),
      _filter(filter),
      _wrap(ETextureWrap::Clamp) {}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
  const auto decode = [file] {
    try {
      return LoadPicture(file);
    } catch (const std::exception& error) {
      throw DamagedFile(file.string(),
                        fmt::format("Error. {} cannot be loaded. {}", file.string(), error.what()));
    }
  };
  auto texture = std::make_shared<Texture>(decode, ETextureFilter::Mipmapped, ETextureWrap::Clamp);
  // A file that is no picture is reported now. Decoding it whole only to learn its size would cost
  // a launch most of its time: pixels damaged after a sound header are reported when first drawn.
  texture->_decodedSize = ReadPictureSize(file);
  return texture;
}

// The smallest region around both. Corner (2, 2) with size (3, 3) and corner (4, 0) with size (4,
// 4) give corner (2, 0) and size (6, 5).
PixelRegion PixelRegion::Joined(const PixelRegion& other) const {
  const glm::ivec2 corner = glm::min(Corner, other.Corner);
  return {corner, glm::max(Corner + Size, other.Corner + other.Size) - corner};
}

Picture Texture::Pixels() const {
  if (_decode) {
    return _decode();
  }
  if (!_isCoverage) {
    return _picture;
  }
  Picture white(_coverage.Width, _coverage.Height, Rgba8(255, 255, 255, 0));
  for (size_t each = 0; each < _coverage.Values.size(); ++each) {
    white.Pixels[each].a = _coverage.Values[each];
  }
  return white;
}

Picture& Texture::Edit() {
  if (_isCoverage) {
    throw std::logic_error("A coverage texture has no picture to edit");
  }
  if (_decode) {
    _picture = std::exchange(_decode, nullptr)();
  }
  _wholeRevision = ++_revision;
  _changes.clear();
  return _picture;
}

Picture& Texture::Edit(const PixelRegion& region) {
  if (_decode || _isCoverage) {
    return Edit();
  }
  NoteChange(region);
  return _picture;
}

CoverageMap& Texture::EditCoverage(const PixelRegion& region) {
  if (!_isCoverage) {
    throw std::logic_error("The texture holds colours, not coverage");
  }
  NoteChange(region);
  return _coverage;
}

void Texture::NoteChange(const PixelRegion& region) {
  // The oldest region is forgotten, so its revision becomes the limit. From revision 1, the 65th
  // region edit drops revision 2: a caller at 1 must then take everything, while one at 2 has seen
  // that change already.
  if (_changes.size() == kRememberedRegions) {
    _wholeRevision = _changes.front().Revision;
    _changes.erase(_changes.begin());
  }
  _changes.push_back({++_revision, region});
}

std::optional<PixelRegion> Texture::ChangedSince(uint32_t revision) const {
  if (revision < _wholeRevision) {
    return std::nullopt;
  }
  // Starts as nothing rather than as an empty region, which would stretch the join to the corner
  // (0, 0).
  std::optional<PixelRegion> changed;
  for (const Change& change : _changes) {
    if (change.Revision > revision) {
      changed = changed ? changed->Joined(change.Region) : change.Region;
    }
  }
  return changed.value_or(PixelRegion{});
}

glm::ivec2 Texture::Size() const {
  if (_isCoverage) {
    return {_coverage.Width, _coverage.Height};
  }
  if (!_decode) {
    return {_picture.Width, _picture.Height};
  }
  // Decodes once and remembers the size. LoadFile has filled it in already, so its textures are
  // not decoded here.
  if (!_decodedSize) {
    const Picture picture = _decode();
    _decodedSize = {picture.Width, picture.Height};
  }
  return *_decodedSize;
}

}  // namespace kestrel
