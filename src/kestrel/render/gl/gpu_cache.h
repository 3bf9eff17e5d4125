#pragma once

#include <optional>
#include <unordered_map>

#include "kestrel/render/gl/gl_object.h"
#include "kestrel/render/mesh.h"
#include "kestrel/render/texture.h"

namespace kestrel::gl {

struct GpuMesh {
  std::weak_ptr<const Mesh> Source;
  VertexArray Layout;
  Buffer Vertices;
  Buffer Indices;
  int Influences = 0;  // The most bones that bend any one vertex.
};

// The uploaded copies of meshes and textures. A copy lasts as long as its source.
class GpuCache {
 public:
  // Each uploads what is new or changed.
  const GpuMesh& Bind(const std::shared_ptr<const Mesh>& mesh);
  void Bind(const std::shared_ptr<const Texture>& texture);

  // Call before each frame: a new source may have taken a dead one's address.
  void DropUnused();

 private:
  struct GpuTexture {
    std::weak_ptr<const Texture> Source;
    TextureObject Name;
    uint32_t Revision = 0;
    bool IsInBlocks = false;
  };

  // Whether the driver reads pictures compressed in blocks; asked at the first upload.
  std::optional<bool> _takesBlocks;

  std::unordered_map<const Mesh*, GpuMesh> _meshes;
  std::unordered_map<const Texture*, GpuTexture> _textures;
};

}  // namespace kestrel::gl
