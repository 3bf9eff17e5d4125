#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kestrel/render/picture.h"

namespace kestrel {

enum class ETextureFilter {
  Nearest,
  Linear,
  Mipmapped,  // For pictures drawn much smaller than they are; costly to change.
};

enum class ETextureWrap { Clamp, Repeat };

// Pixels of a picture: the corner is the top left one, in pixels.
struct PixelRegion {
  glm::ivec2 Corner{0};
  glm::ivec2 Size{0};

  PixelRegion Joined(const PixelRegion& other) const;
  bool operator==(const PixelRegion&) const = default;
};

// How much of each pixel a shape covers, a byte a pixel, top row first.
struct CoverageMap {
  CoverageMap() = default;
  CoverageMap(int width, int height)
      : Width(width), Height(height), Values(size_t(width) * height) {}

  uint8_t& At(int x, int y) { return Values[static_cast<size_t>(y) * Width + x]; }

  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Values;
};

// A picture to draw with; (0, 0) is its top left corner and (1, 1) its bottom right. It needs no
// graphics context: the renderer uploads it when it is first drawn and again after each change.
class Texture {
 public:
  using Decoder = std::function<Picture()>;

  explicit Texture(Picture picture, ETextureFilter filter = ETextureFilter::Linear,
                   ETextureWrap wrap = ETextureWrap::Clamp);
  // Holds no pixels of its own, but decodes them when they are needed.
  Texture(Decoder decode, ETextureFilter filter, ETextureWrap wrap);
  // Draws as white pixels whose alpha is the coverage, in a quarter of the memory.
  Texture(CoverageMap coverage, ETextureFilter filter);

  static constexpr std::array kExtensions{".png", ".svg", ".jpg"};
  // Gives a mipmapped texture that reads the file again when it is drawn. Throws, naming the file.
  static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

  int Width() const { return Size().x; }
  int Height() const { return Size().y; }
  ETextureFilter Filter() const { return _filter; }
  ETextureWrap Wrap() const { return _wrap; }
  bool IsCoverage() const { return _isCoverage; }
  Picture Pixels() const;
  // Empty while it decodes its pixels when they are needed, and for coverage.
  const Picture& HeldPixels() const { return _picture; }
  // Empty unless it is coverage.
  const CoverageMap& HeldCoverage() const { return _coverage; }

  // Counts as a change: finish writing before the frame is drawn. The size may change too.
  Picture& Edit();
  // The same, for a change inside `region` only, which the renderer then uploads alone.
  Picture& Edit(const PixelRegion& region);
  CoverageMap& EditCoverage(const PixelRegion& region);
  // Grows with every change.
  uint32_t Revision() const { return _revision; }
  // What changed after `revision`, or nothing when it may be more than regions of the same picture.
  std::optional<PixelRegion> ChangedSince(uint32_t revision) const;

 private:
  // As many regions are remembered; a renderer that is further behind uploads everything.
  static constexpr size_t kRememberedRegions = 64;

  struct Change {
    uint32_t Revision = 0;
    PixelRegion Region;
  };

  glm::ivec2 Size() const;
  void NoteChange(const PixelRegion& region);

  Picture _picture;  // Empty while there is a decoder, and for coverage.
  Decoder _decode;
  CoverageMap _coverage;
  bool _isCoverage = false;
  mutable std::optional<glm::ivec2> _decodedSize;
  ETextureFilter _filter;
  ETextureWrap _wrap;
  uint32_t _revision = 1;
  // The changes after `_wholeRevision`, the last that may have changed every pixel or the size.
  uint32_t _wholeRevision = 1;
  std::vector<Change> _changes;
};

}  // namespace kestrel
