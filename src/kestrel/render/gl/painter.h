/*
 * Holds the GL objects that outlive a frame and offers two ways to paint: to the window, or into a
 * picture that is read back. Both run the same Paint and return the counts it gathered. Shaders,
 * cached uploads and targets are kept between calls and made when first needed.
 */
#pragma once

#include "kestrel/render/gl/flat_painter.h"
#include "kestrel/render/gl/render_targets.h"

namespace kestrel::gl {

// Turns a frame's content into pixels. Its context must be current for every call, and when it is
// made and destroyed.
class Painter {
 public:
  Painter();

  RenderStats PaintToWindow(const FrameContent& frame, glm::ivec2 size);
  RenderStats PaintToPicture(const FrameContent& frame, glm::ivec2 size, Picture& picture);

 private:
  // What the meshes of one pass share. It refers to the frame, so it must not outlive the call.
  struct MeshPass {
    const FrameContent& Frame;
    glm::mat4 ToClip;
    bool Shadowed = false;
    bool DepthOnly = false;
  };

  void Paint(const FrameContent& frame, glm::ivec2 size, GLuint framebuffer);
  void PaintViews(const FrameContent& frame, glm::ivec2 size, GLuint framebuffer);
  void PaintShadowMap(const FrameContent& frame, const ViewContent& view);
  void PaintView(const FrameContent& frame, const ViewContent& view);
  void PaintSky(const FrameContent& frame, const ViewContent& view);
  void PaintMeshes(std::span<const MeshDraw> draws, const MeshPass& pass);
  void PaintMesh(const MeshDraw& draw, const MeshPass& pass);

  RenderStats _stats;
  // The triangle count at the last flush, reset together with _stats.
  int64_t _flushedTriangles = 0;
  Shaders _shaders;
  GpuCache _cache;
  // Built from the three members above, which must stay declared before it.
  FlatPainter _flat{_shaders, _cache, _stats};
  Buffer _viewUniforms;
  VertexArray _noVertices;
  std::shared_ptr<const Mesh> _clouds;
  std::optional<ShadowMap> _shadowMap;
  std::optional<RenderTarget> _multisampled;
  std::optional<RenderTarget> _resolved;
};

}  // namespace kestrel::gl
