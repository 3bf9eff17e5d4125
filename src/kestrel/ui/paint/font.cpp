/*
 * Reads TrueType faces through FreeType and hands out metrics and coverage bitmaps. A Font keeps
 * the file's bytes and the FreeType objects together in its Face; metrics are read in unscaled
 * font units and do not depend on the size that Rasterise last set. Fonts opens each weight once
 * and remembers the outcome, be it a face or the damage, so a failed file is not read again in
 * every frame.
 */
#include "kestrel/ui/paint/font.h"

#include <ft2build.h>

#include "kestrel/io/files.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/engine.h"
#include "kestrel/support/error.h"
#include FT_FREETYPE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

namespace kestrel {
namespace {

// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
  // 1.5 pixels become 96; fractions below a 64th are dropped.
  return static_cast<FT_F26Dot6>(pixels * 64);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) {
    return;
  }
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Puts the outer border in place of the glyph and frees the old one, which is why the glyph is
  // passed by reference. Without a stroker the glyph stays as it was.
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{{source.width, source.rows}, {glyph.left, glyph.top}};
  for (int row = 0; row < bitmap.Size.y; ++row) {
    // Source rows lie `pitch` bytes apart, which may be more than their width, so each is copied
    // alone to pack them tightly.
    const uint8_t* first = source.buffer + row * source.pitch;
    bitmap.Coverage.insert(bitmap.Coverage.end(), first, first + bitmap.Size.x);
  }
  return bitmap;
}

// A face opens with the tables that the file is long enough for, and leaves out the others, so a
// file cut short would show only as blank glyphs: its table directory must find every table there.
bool HasEveryTable(FT_Face face) {
  // Table 0 is the whole file, whose directory gives the count at byte 4.
  constexpr FT_Long kCountAt = 4;
  FT_Byte declared[2] = {};
  FT_ULong length = sizeof declared;
  FT_ULong count = 0;
  // The file stores its count with the high byte first: bytes 0 and 17 mean 17. Given no tag,
  // FT_Sfnt_Table_Info reports how many tables FreeType took up, and the two must agree.
  return FT_Load_Sfnt_Table(face, 0, kCountAt, declared, &length) == 0 &&
         FT_Sfnt_Table_Info(face, 0, nullptr, &count) == 0 &&
         count == (FT_ULong{declared[0]} << 8 | declared[1]);
}

}  // namespace

struct Font::Face {
  // Closing the library also frees the faces opened from it, so Native needs no call of its own.
  // The bytes are still there at this point, as members go after the destructor's body.
  ~Face() { FT_Done_FreeType(Library); }

  // FreeType reads these for as long as the face lives.
  std::string Bytes;
  FT_Library Library = nullptr;
  FT_Face Native = nullptr;

  // In font units, to be divided by units_per_EM. A character that fails to load measures zero.
  FT_Glyph_Metrics UnscaledMetrics(char32_t character) const {
    const bool isLoaded = FT_Load_Char(Native, character, FT_LOAD_NO_SCALE) == 0;
    return isLoaded ? Native->glyph->metrics : FT_Glyph_Metrics{};
  }
};

Font::Font(std::string bytes, const std::string& fileName) : _face(std::make_unique<Face>()) {
  _face->Bytes = std::move(bytes);
  // Each check needs the ones before it to have passed. Empty bytes fail at the second, so a
  // missing file ends in the same exception as a damaged one.
  if (FT_Init_FreeType(&_face->Library) != 0 ||
      FT_New_Memory_Face(_face->Library, reinterpret_cast<const FT_Byte*>(_face->Bytes.data()),
                         std::ssize(_face->Bytes), 0, &_face->Native) != 0 ||
      !FT_IS_SCALABLE(_face->Native) || !HasEveryTable(_face->Native)) {
    throw DamagedFile(fileName, fmt::format("Error. Font {} is missing or damaged.", fileName));
  }
  // An H of 1434 units in an em of 2048 gives 0.7 of the font size.
  _capHeight = static_cast<float>(_face->UnscaledMetrics('H').height) / _face->Native->units_per_EM;
}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
  // One lookup both finds a known advance and makes room for a new one, so each character is
  // measured once.
  const auto [advance, isNew] = _advances.try_emplace(character);
  if (isNew) {
    advance->second = static_cast<float>(_face->UnscaledMetrics(character).horiAdvance) /
                      _face->Native->units_per_EM;
  }
  return advance->second;
}

GlyphBitmap Font::Rasterise(char32_t character, float pixelSize, float outline) const {
  FT_Glyph glyph = nullptr;
  // At 72 dots per inch a point is a pixel, so the size can be given in pixels; a width of 0 means
  // the same as the height.
  if (FT_Set_Char_Size(_face->Native, 0, ToFixed(pixelSize), 72, 72) != 0 ||
      FT_Load_Char(_face->Native, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(_face->Native->glyph, &glyph) != 0) {
    return {};
  }
  if (outline > 0) {
    Grow(_face->Library, glyph, outline);
  }
  GlyphBitmap bitmap;
  // On success the bitmap replaces the outline, which is freed; on failure the outline stays.
  // Either way one glyph is left to release below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

const Font& Fonts::Get(EFontWeight weight) {
  if (const Font* face = Open(weight)) {
    return *face;
  }
  if (Engine::Current().HaltedBy().empty()) {
    // Open returns null only with the damage on record, so the lookup finds it.
    throw *_damage.at(weight);
  }
  // The screen that tells of the halt needs a face.
  for (const EFontWeight other : EnumValues<EFontWeight>()) {
    if (const Font* face = Open(other)) {
      return *face;
    }
  }
  throw *_damage.at(weight);
}

const Font* Fonts::Open(EFontWeight weight) {
  std::unique_ptr<Font>& face = _faces[weight];
  // Tries the file only if neither a face nor damage is known for this weight.
  if (!face && !_damage.contains(weight)) {
    const std::string path = fmt::format("Fonts/{}.ttf", weight);
    const auto file = Resources::FindFile(path);
    try {
      // A file that is not found or not readable is passed on as empty bytes, which the
      // constructor rejects, so all failures are recorded in one place.
      face = std::make_unique<Font>(file ? ReadFile(*file).value_or("") : "",
                                    file ? file->string() : path);
    } catch (const DamagedFile& damage) {
      _damage.emplace(weight, std::make_unique<DamagedFile>(damage));
    }
  }
  return face.get();
}

}  // namespace kestrel
