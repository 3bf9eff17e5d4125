/*
 * Uploads and draws geometry that lasts one frame. Both Paint overloads go through Begin, which
 * refills the same two buffers and sets the blending state, so each upload must be drawn before
 * the next. The vertex layouts are described once, in the constructor.
 */
#include "kestrel/render/gl/flat_painter.h"

namespace kestrel::gl {

FlatPainter::FlatPainter(Shaders& shaders, GpuCache& cache, RenderStats& stats)
    : _shaders(shaders), _cache(cache), _stats(stats) {
  // Each attribute remembers the array buffer bound when it is described, so this must come before
  // the layouts.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBindVertexArray(_listLayout);
  PointAttribute(kPosition, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, Position));
  PointAttribute(kUv, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, Uv));
  PointAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, Tint));
  glBindVertexArray(_spotLayout);
  PointAttribute(kPosition, 3, GL_FLOAT, sizeof(SpotVertex), offsetof(SpotVertex, Position));
  PointAttribute(kUv, 3, GL_FLOAT, sizeof(SpotVertex), offsetof(SpotVertex, Shape));
  PointAttribute(kColor, 4, GL_UNSIGNED_BYTE, sizeof(SpotVertex), offsetof(SpotVertex, Tint));
}

void FlatPainter::Paint(const DrawList& list, const glm::mat4& toClip, bool depthTest) {
  if (list.Indices().empty()) {
    return;
  }
  Begin(_listLayout, std::as_bytes(std::span(list.Vertices())), list.Indices());
  SetEnabled(GL_DEPTH_TEST, depthTest);
  for (const DrawList::Batch& batch : list.Batches()) {
    const std::shared_ptr<const Texture>& texture = batch.State.Source;
    // Batches may switch programs, so the matrix is set again for each one.
    const Program& program = _shaders.Use({.Shader = EShader::Flat, .Textured = bool(texture)});
    glUniformMatrix4fv(program.ToClip, 1, GL_FALSE, &toClip[0][0]);
    if (texture) {
      _cache.Bind(texture);
    }
    DrawTriangles(batch.FirstIndex, batch.IndexCount, _stats);
  }
  // Begin leaves the depth test alone, and the spots rely on finding it on.
  glEnable(GL_DEPTH_TEST);
}

void FlatPainter::Paint(std::span<const SpotVertex> spots, const glm::mat4& toClip,
                        bool exponentialFog) {
  if (spots.empty()) {
    return;
  }
  const size_t indexCount = spots.size() / 4 * 6;
  // The index pattern is the same for any spots, so it only grows and is reused. With 12 indices
  // present, the next quad starts at vertex 12 / 6 * 4 = 8.
  while (_quadIndices.size() < indexCount) {
    const auto at = static_cast<uint32_t>(_quadIndices.size() / 6 * 4);
    _quadIndices.insert(_quadIndices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
  }
  Begin(_spotLayout, std::as_bytes(spots), std::span(_quadIndices).first(indexCount));
  const Program& program =
      _shaders.Use({.Shader = EShader::Spots, .ExponentialFog = exponentialFog});
  glUniformMatrix4fv(program.ToClip, 1, GL_FALSE, &toClip[0][0]);
  DrawTriangles(0, indexCount, _stats);
}

void FlatPainter::Begin(GLuint layout, std::span<const std::byte> vertices,
                        std::span<const uint32_t> indices) {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
  // The index buffer binding belongs to the bound vertex array, so the layout has to be bound
  // first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
               GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Blending, culling and this mask stay as set here after painting; a later pass that writes
  // depth must turn the mask back on.
  glDepthMask(GL_FALSE);
}

}  // namespace kestrel::gl
