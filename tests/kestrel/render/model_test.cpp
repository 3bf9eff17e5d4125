#include "kestrel/render/model.h"

#include <fstream>

#include "kestrel/io/files.h"
#include "kestrel/render/renderer.h"
#include "kestrel/render/texture.h"
#include "kestrel/support/error.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

// A triangle that faces +z, a half-grey colour, and a quarter turn about y over two seconds.
constexpr float kNumbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 0.7071f, 0, 0.7071f};

constexpr const char* kDocument = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [2]}],
  "nodes": [
    {"name": "Sail", "mesh": 0, "translation": [1, 0, 0], "extras": {"drawDistance": 80}},
    {"name": "Sail_LOD1", "mesh": 0, "extras": {"lodDistance": 25}},
    {"name": "Boat", "children": [0, 1], "translation": [2, 0, 5]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "materials": [{"name": "Cloth", "alphaMode": "BLEND",
                 "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 0.5]}}],
  "animations": [{"name": "Turn", "samplers": [{"input": 1, "output": 2}],
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 2},
    {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "type": "VEC4", "count": 2}],
  "bufferViews": [{"buffer": 0, "byteLength": 76}],
  "buffers": [{"uri": "numbers.bin", "byteLength": 76}]
})";

class ModelTest : public testing::Test {
 protected:
  // Loads the document with one piece of its text replaced.
  std::shared_ptr<Model> Load(const std::string& piece = "", const std::string& replacement = "") {
    std::string document = kDocument;
    document.replace(document.find(piece), piece.size(), replacement);
    std::ofstream(_folder.Path() / "boat.gltf") << document;
    std::ofstream(_folder.Path() / "numbers.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(kNumbers), sizeof kNumbers);
    return Model::LoadFile(_folder.Path() / "boat.gltf");
  }

  TempFolder _folder;
};

TEST_F(ModelTest, MirrorsPlacesTurnsAndWindingIntoEngineSpace) {
  const auto model = Load();
  const ModelNode& sail = *model->FindNode("Sail");
  EXPECT_EQ(model->Nodes[sail.Parent].Name, "Boat");
  EXPECT_EQ(Vec3(sail.ToModel[3]), Vec3(-3, 0, 5));

  const Mesh& mesh = *sail.Shape;
  const auto corner = [&](int i) { return mesh.Positions[mesh.Indices[i]]; };
  EXPECT_EQ(mesh.Bounds.Min, Vec3(-1, 0, 0));
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);

  const Clip& clip = *model->FindClip("Turn");
  const Vec4 key = clip.Channels.front().Values.back();
  EXPECT_EQ(clip.Duration, 2);
  EXPECT_EQ(model->Nodes[clip.Channels.front().Node].Name, "Sail");
  EXPECT_LT(Angle(Quat(key.w, key.x, key.y, key.z) * kForward, -kRight), 0.1f);
}

TEST_F(ModelTest, ReadsMaterialsExtrasAndLevelsOfDetail) {
  const auto model = Load();
  const Material& cloth = *model->FindMaterial("Cloth");
  EXPECT_LT(Distance(cloth.BaseColor, Color(0.5f, 0, 1, 0.5f)), 0.01f);
  EXPECT_EQ(cloth.Blend, EBlend::Transparent);
  EXPECT_EQ(model->FindNode("Sail")->Properties.Number("drawDistance"), 80);
  EXPECT_EQ(model->FindMesh("Sail")->SimplerFrom, 25);
  EXPECT_NE(model->FindMesh("Sail")->Simpler, nullptr);
  EXPECT_EQ(model->FindMesh("Sail_LOD1"), nullptr);
}

TEST_F(ModelTest, ADamagedFileIsNamed) {
  const std::pair<const char*, const char*> damage[] = {
      {R"("asset":)", ""},
      {R"("count": 3)", R"("count": 300)"},
      {R"("byteOffset": 44)", R"("byteOffset": 4400)"},
      {R"("POSITION": 0)", R"("POSITION": 9)"},
      {R"("material": 0)", R"("material": 0, "indices": 2, "mode": 1)"},
      {R"("material": 0)", R"("material": 4)"},
      {R"("children": [0, 1])", R"("children": [0, 2])"},
      {R"("type": "VEC4", "count": 2)", R"("type": "VEC4", "count": 1)"},
  };
  for (const auto& [piece, replacement] : damage) {
    SCOPED_TRACE(replacement);
    EXPECT_THROWS_TEXT(Load(piece, replacement), "boat.gltf");
  }
  EXPECT_THROWS_TEXT(Model::LoadFile(_folder.Path() / "absent.glb"), "absent.glb");
}

TEST(PictureTest, SurvivesAFileAndNamesADamagedOne) {
  const TempFolder folder;
  Picture picture(3, 2, Rgba8(10, 20, 30, 255));
  // Opaque pictures are written without alpha, and read back opaque.
  SavePng(picture, folder.Path() / "new" / "opaque.png");
  EXPECT_EQ(LoadPicture(folder.Path() / "new" / "opaque.png").Pixels, picture.Pixels);
  constexpr size_t kColourTypeAt = 25;
  constexpr char kTruecolour = 2;
  EXPECT_EQ(ReadFile(folder.Path() / "new" / "opaque.png").value_or("").at(kColourTypeAt),
            kTruecolour);
  picture.At(2, 0) = Rgba8(200, 0, 50, 128);
  SavePng(picture, folder.Path() / "new" / "shot.png");
  EXPECT_EQ(LoadPicture(folder.Path() / "new" / "shot.png").Pixels, picture.Pixels);

  EXPECT_THROWS_TEXT(DecodePicture(EncodePng(picture).substr(0, 40), "cut.png"), "cut.png");
  EXPECT_THROWS_TEXT(DecodePicture("", "empty.png"), "empty.png");
  EXPECT_THROWS_TEXT(RasterizeSvg("not a drawing", "text.svg"), "text.svg");
}

// The start of a file that claims a size and stops before any pixels: a decoder that trusts the
// header sets aside room for the whole picture before it finds out. In a JPEG, `beforeFrame` stands
// between a comment and the frame header.
std::string PictureHead(std::string_view format, uint32_t width, uint32_t height,
                        std::string_view beforeFrame = "") {
  const auto bigEndian = [](uint32_t number, int bytes) {
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
      text += static_cast<char>(number >> shift & 0xFF);
    }
    return text;
  };
  if (format == "png") {
    // The check sum is not checked before the claim is.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + bigEndian(width, 4) +
           bigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5) + "CRC.";
  }
  // A comment segment comes first, as in many real files; the scan's header ends it.
  return std::string("\xff\xd8\xff\xfe\0\x04hi", 8) + std::string(beforeFrame) +
         std::string("\xff\xc0\0\x11\x08", 5) + bigEndian(height, 2) + bigEndian(width, 2) +
         std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10) +
         std::string("\xff\xda\0\x0c\x03\x01\0\x02\x11\x03\x11\0\x3f\0", 14);
}

TEST(PictureTest, RefusesByItsHeaderAPictureTooLargeToDecode) {
  struct Case {
    const char* Format;
    uint32_t Width;
    uint32_t Height;
    bool IsTooLarge;
  };
  const Case cases[] = {
      {"png", 60000, 60000, true},
      {"png", kMaxPictureSide + 1, 1, true},
      {"png", 1, 70000, true},
      {"png", 0x10000001, 1, true},
      {"png", kMaxPictureSide, 2, false},
      {"jpg", 60000, 60000, true},
      {"jpg", 1, kMaxPictureSide + 1, true},
      {"jpg", kMaxPictureSide, 2, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}x{}", each.Format, each.Width, each.Height));
    try {
      DecodePicture(PictureHead(each.Format, each.Width, each.Height), "head");
      ADD_FAILURE() << "decoded";
    } catch (const std::exception& error) {
      EXPECT_EQ(std::string_view(error.what()).ends_with("too large"), each.IsTooLarge)
          << error.what();
    }
  }
}

// The decoder skips what it does not know on the way to the frame header, and so must the check.
TEST(PictureTest, FindsTheClaimBehindWhateverComesBeforeTheFrame) {
  const std::pair<const char*, std::string> before[] = {
      {"a marker without a length", std::string("\xff\x01", 2)},
      {"one followed by stray bytes", std::string("\xff\x01\0\x04\0\0", 6)},
      {"a restart marker", std::string("\xff\xd3", 2)},
      {"fill bytes", std::string("\xff\xff\xff", 3)},
      {"application data", std::string("\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18)},
      {"a quantisation table", std::string("\xff\xdb\0\x43\0", 5) + std::string(64, '\x01')},
      {"a restart interval", std::string("\xff\xdd\0\x04\0\x10", 6)},
  };
  for (const auto& [what, bytes] : before) {
    SCOPED_TRACE(what);
    EXPECT_THROWS_TEXT(DecodePicture(PictureHead("jpg", 20000, 20000, bytes), "head"),
                       "claims 20000 x 20000 pixels: it is too large");
    EXPECT_EQ(ReadPictureHeader(PictureHead("jpg", 640, 480, bytes), "head").Size,
              glm::ivec2(640, 480));
  }
  // Cut before the claim, or no picture at all.
  EXPECT_THROWS_TEXT(ReadPictureHeader(PictureHead("jpg", 640, 480).substr(0, 12), "cut"), "cut");
  EXPECT_THROWS_TEXT(ReadPictureHeader(PictureHead("png", 640, 480).substr(0, 18), "cut"), "cut");
  EXPECT_THROWS_TEXT(ReadPictureHeader("GIF89a", "gif"), "neither PNG nor JPEG");
}

// A picture shipped with the game is sized from its header at load, as its decoding would size it.
TEST(PictureTest, AFileIsSizedWithoutItsPixels) {
  const TempFolder folder;
  Picture picture(300, 20, Rgba8(10, 20, 30, 255));
  picture.At(7, 3) = Rgba8(200, 0, 50, 128);
  const std::string png = EncodePng(picture);
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48"
      viewBox="0 0 48 24"><rect width="48" height="24" fill="#fff"/></svg>)";
  WriteFile(folder.Path() / "whole.png", png);
  WriteFile(folder.Path() / "drawing.svg", svg);
  // Only drawing it tells the size of one whose root gives none in pixels.
  WriteFile(folder.Path() / "em.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4em"
      height="2em"><rect width="10" height="5"/></svg>)");
  for (const char* name : {"whole.png", "drawing.svg", "em.svg"}) {
    SCOPED_TRACE(name);
    const Picture decoded = LoadPicture(folder.Path() / name);
    EXPECT_EQ(ReadPictureSize(folder.Path() / name), glm::ivec2(decoded.Width, decoded.Height));
  }

  // Cut inside its pixels: sized at once, and reported as a damaged file when it is first drawn.
  WriteFile(folder.Path() / "cut.png", png.substr(0, png.size() / 2));
  const auto cut = Texture::LoadFile(folder.Path() / "cut.png");
  EXPECT_EQ(glm::ivec2(cut->Width(), cut->Height()), glm::ivec2(300, 20));
  try {
    cut->Pixels();
    ADD_FAILURE() << "decoded";
  } catch (const DamagedFile& damage) {
    EXPECT_EQ(damage.File(), (folder.Path() / "cut.png").string());
  }
  // A header that cannot be read is reported at load.
  WriteFile(folder.Path() / "empty.png", "");
  EXPECT_THROWS_TEXT(Texture::LoadFile(folder.Path() / "empty.png"), "empty.png");
  WriteFile(folder.Path() / "text.svg", "not a drawing");
  EXPECT_THROWS_TEXT(Texture::LoadFile(folder.Path() / "text.svg"), "text.svg");
}

class DrawnPictureTest : public EngineTest {
 protected:
  DrawnPictureTest() : EngineTest({.Display = EDisplay::Offscreen}) {
    Renderer::Current().SetScreenSize({16, 16});
    Renderer::Current().OnCollectDrawLists.Add(this,
                                               [&](DrawQueue& queue) { queue.push_back(&_list); });
  }

  void Show(const std::shared_ptr<const Texture>& texture) {
    const DrawVertex corners[] = {{{0, 0}, {0, 1}, Rgba8(255)},
                                  {{0, 16}, {0, 0}, Rgba8(255)},
                                  {{16, 16}, {1, 0}, Rgba8(255)},
                                  {{16, 0}, {1, 1}, Rgba8(255)}};
    _list.AddQuad({texture}, corners);
  }

  DrawList _list;
};

// Its file was sized at load by its header alone. The game halts on the damage, and goes on drawing
// the message that names the file.
TEST_F(DrawnPictureTest, OneFoundDamagedWhenFirstDrawnIsReportedOnceThenDrawnAsNothing) {
  const TempFolder folder;
  const std::string png = EncodePng(Picture(4, 4, Rgba8(255, 0, 0, 255)));
  WriteFile(folder.Path() / "cut.png", png.substr(0, png.size() - 20));
  Show(Texture::LoadFile(folder.Path() / "cut.png"));
  try {
    Renderer::Current().Capture({});
    ADD_FAILURE() << "drawn";
  } catch (const DamagedFile& damage) {
    EXPECT_EQ(damage.File(), (folder.Path() / "cut.png").string());
  }
  EXPECT_EQ(Renderer::Current().Capture({}).At(8, 8).r, 0);
}

}  // namespace
}  // namespace kestrel
