#include "kestrel/render/gl/gpu_cache.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "kestrel/render/block_compression.h"

namespace kestrel::gl {
namespace {

// From the S3TC extension, which the core headers leave out.
constexpr GLenum kCompressedRgbDxt1 = 0x83F0;
// Opaque mipmapped pictures this large are spread over a world's ground, where each pixel covers
// little of the screen: in blocks they take an eighth of the memory and look the same. Smaller ones
// are kept whole, since on a map or a panel the blocks could show along sharp edges.
constexpr int kLeastBlockSide = 2048;

struct Stream {
  EAttribute Attribute;
  int Components;
  GLenum Type;
  std::span<const std::byte> Bytes;
};

template <typename T>
Stream StreamOf(EAttribute attribute, const std::vector<T>& values) {
  const GLenum type = std::is_same_v<typename T::value_type, float> ? GL_FLOAT : GL_UNSIGNED_BYTE;
  return {attribute, T::length(), type, std::as_bytes(std::span(values))};
}

void UploadVertices(const Mesh& mesh) {
  const Stream streams[] = {StreamOf(kPosition, mesh.Positions),
                            StreamOf(kNormal, mesh.Normals),
                            StreamOf(kUv, mesh.Uvs),
                            StreamOf(kColor, mesh.Colors),
                            StreamOf(kJoints, mesh.Joints),
                            StreamOf(kWeights, mesh.Weights)};
  std::vector<std::byte> bytes;
  for (const Stream& stream : streams) {
    if (!stream.Bytes.empty()) {
      PointAttribute(stream.Attribute, stream.Components, stream.Type, 0, bytes.size());
      bytes.insert(bytes.end(), stream.Bytes.begin(), stream.Bytes.end());
    }
  }
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
}

int CountInfluences(const Mesh& mesh) {
  int most = 0;
  for (const glm::u8vec4& weights : mesh.Weights) {
    most = std::max(most, weights.z || weights.w ? 4 : weights.y ? 2 : 1);
  }
  return mesh.Rig ? most : 0;
}

void SetSampling(const Texture& texture) {
  const GLint wrap = texture.Wrap() == ETextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint larger = texture.Filter() == ETextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  // Blending two levels would double the cost of a pixel on the software renderer.
  const GLint smaller =
      texture.Filter() == ETextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : larger;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, larger);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smaller);
}

// Premultiplied, so that filtering does not bleed the colour of clear pixels into the edges.
Rgba8 Premultiplied(Rgba8 pixel) {
  const int alpha = pixel.a;
  return alpha == 255
             ? pixel
             : Rgba8(pixel.r * alpha / 255, pixel.g * alpha / 255, pixel.b * alpha / 255, alpha);
}

// Read as premultiplied white: the coverage is in every channel.
void UploadCoverage(const Texture& texture) {
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  const CoverageMap& coverage = texture.HeldCoverage();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, coverage.Width, coverage.Height, 0, GL_RED,
               GL_UNSIGNED_BYTE, coverage.Values.data());
}

bool IsPowerOfTwo(int side) {
  return side > 0 && (side & (side - 1)) == 0;
}

bool FitsInBlocks(const Texture& texture, const Picture& picture) {
  return texture.Filter() == ETextureFilter::Mipmapped && !texture.IsCoverage() &&
         std::min(picture.Width, picture.Height) >= kLeastBlockSide &&
         IsPowerOfTwo(picture.Width) && IsPowerOfTwo(picture.Height) &&
         std::ranges::all_of(picture.Pixels, [](Rgba8 pixel) { return pixel.a == 255; });
}

// Every level of the mipmap, made here, since the driver makes none for blocks.
void UploadBlocks(Picture level) {
  for (GLint index = 0;; ++index) {
    const std::vector<uint8_t> blocks = CompressBlocks(level);
    glCompressedTexImage2D(GL_TEXTURE_2D, index, kCompressedRgbDxt1, level.Width, level.Height, 0,
                           static_cast<GLsizei>(blocks.size()), blocks.data());
    if (level.Width == 1 && level.Height == 1) {
      return;
    }
    level = HalvedPicture(level);
  }
}

// True when the levels of its mipmap were uploaded too.
bool UploadPixels(const Texture& texture, bool takesBlocks) {
  if (texture.IsCoverage()) {
    UploadCoverage(texture);
    return false;
  }
  Picture picture = texture.Pixels();
  if (takesBlocks && FitsInBlocks(texture, picture)) {
    UploadBlocks(std::move(picture));
    return true;
  }
  std::ranges::transform(picture.Pixels, picture.Pixels.begin(), Premultiplied);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width, picture.Height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, picture.Pixels.data());
  return false;
}

bool TakesBlocks() {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions && (std::strstr(extensions, "GL_EXT_texture_compression_s3tc") ||
                        std::strstr(extensions, "GL_EXT_texture_compression_dxt1"));
}

// Replacing the whole picture for a few changed pixels would copy it all again.
void UploadCoverageRegion(const Texture& texture, const PixelRegion& region) {
  const CoverageMap& coverage = texture.HeldCoverage();
  std::vector<uint8_t> values;
  values.reserve(static_cast<size_t>(region.Size.x) * region.Size.y);
  for (int y = region.Corner.y; y < region.Corner.y + region.Size.y; ++y) {
    const auto row = coverage.Values.begin() + static_cast<ptrdiff_t>(y) * coverage.Width;
    values.insert(values.end(), row + region.Corner.x, row + region.Corner.x + region.Size.x);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.Corner.x, region.Corner.y, region.Size.x, region.Size.y,
                  GL_RED, GL_UNSIGNED_BYTE, values.data());
}

void UploadRegion(const Texture& texture, const PixelRegion& region) {
  if (texture.IsCoverage()) {
    UploadCoverageRegion(texture, region);
    return;
  }
  const Picture& picture = texture.HeldPixels();
  std::vector<Rgba8> pixels;
  pixels.reserve(static_cast<size_t>(region.Size.x) * region.Size.y);
  for (int y = region.Corner.y; y < region.Corner.y + region.Size.y; ++y) {
    const auto row = picture.Pixels.begin() + static_cast<ptrdiff_t>(y) * picture.Width;
    std::ranges::transform(row + region.Corner.x, row + region.Corner.x + region.Size.x,
                           std::back_inserter(pixels), Premultiplied);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.Corner.x, region.Corner.y, region.Size.x, region.Size.y,
                  GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace

const GpuMesh& GpuCache::Bind(const std::shared_ptr<const Mesh>& mesh) {
  const auto [entry, isNew] = _meshes.try_emplace(mesh.get());
  GpuMesh& copy = entry->second;
  glBindVertexArray(copy.Layout);
  if (isNew) {
    copy.Source = mesh;
    copy.Influences = CountInfluences(*mesh);
    glBindBuffer(GL_ARRAY_BUFFER, copy.Vertices);
    UploadVertices(*mesh);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(mesh->Indices) * sizeof(uint32_t),
                 mesh->Indices.data(), GL_STATIC_DRAW);
  }
  return copy;
}

void GpuCache::Bind(const std::shared_ptr<const Texture>& texture) {
  GpuTexture& copy = _textures[texture.get()];
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  if (copy.Revision == texture->Revision()) {
    return;
  }
  if (!_takesBlocks) {
    _takesBlocks = TakesBlocks();
  }
  const auto changed = texture->ChangedSince(copy.Revision);
  if (changed && !copy.IsInBlocks) {
    UploadRegion(*texture, *changed);
  } else {
    copy.Source = texture;
    // A picture whose file turns out damaged is reported once, then drawn as nothing.
    copy.Revision = texture->Revision();
    SetSampling(*texture);
    copy.IsInBlocks = UploadPixels(*texture, *_takesBlocks);
  }
  copy.Revision = texture->Revision();
  if (texture->Filter() == ETextureFilter::Mipmapped && !copy.IsInBlocks) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

void GpuCache::DropUnused() {
  const auto unused = [](const auto& entry) { return entry.second.Source.expired(); };
  std::erase_if(_meshes, unused);
  std::erase_if(_textures, unused);
}

}  // namespace kestrel::gl
