#pragma once

#include "kestrel/render/frame_content.h"
#include "kestrel/render/gl/gpu_cache.h"
#include "kestrel/render/gl/shaders.h"
#include "kestrel/render/render_stats.h"

namespace kestrel::gl {

// Draws the geometry that is made anew each frame: draw lists and spots. All of it is blended,
// two-sided and leaves depth alone.
class FlatPainter {
 public:
  FlatPainter(Shaders& shaders, GpuCache& cache, RenderStats& stats);

  void Paint(const DrawList& list, const glm::mat4& toClip, bool depthTest);
  void Paint(std::span<const SpotVertex> spots, const glm::mat4& toClip, bool exponentialFog);

 private:
  void Begin(GLuint layout, std::span<const std::byte> vertices, std::span<const uint32_t> indices);

  Shaders& _shaders;
  GpuCache& _cache;
  RenderStats& _stats;
  VertexArray _listLayout;
  VertexArray _spotLayout;
  Buffer _vertices;
  Buffer _indices;
  std::vector<uint32_t> _quadIndices;
};

}  // namespace kestrel::gl
