#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "kestrel/support/math.h"

#include "kestrel/scene/service.h"
#include "kestrel/support/error.h"
#include "kestrel/ui/text_format.h"

namespace kestrel {

// One character as coverage values, top row first.
struct GlyphBitmap {
  glm::ivec2 Size{};
  // From the pen on the baseline to the upper left corner, y up.
  glm::ivec2 Bearing{};
  std::vector<uint8_t> Coverage;
};

// A TrueType face. Its metrics are fractions of the font size and scale evenly, so a text breaks
// into the same lines at any screen size.
class Font {
 public:
  // Throws, naming the file, when the bytes are no font.
  Font(std::string bytes, const std::string& fileName);
  ~Font();

  float Advance(char32_t character) const;
  float CapHeight() const { return _capHeight; }
  // `outline` grows the shape by that many pixels on every side.
  GlyphBitmap Rasterise(char32_t character, float pixelSize, float outline) const;

 private:
  struct Face;

  std::unique_ptr<Face> _face;
  float _capHeight = 0;
  mutable std::unordered_map<char32_t, float> _advances;
};

// The faces under "Fonts/" in the resources, each read when it is first needed.
class Fonts final : public Service<Fonts> {
 public:
  // A face that is missing or damaged throws its DamagedFile, until the game is halted; then
  // another face stands in for it, where one opens.
  const Font& Get(EFontWeight weight);

 private:
  // Null when it does not open.
  const Font* Open(EFontWeight weight);

  std::unordered_map<EFontWeight, std::unique_ptr<Font>> _faces;
  std::unordered_map<EFontWeight, std::unique_ptr<DamagedFile>> _damage;
};

}  // namespace kestrel
