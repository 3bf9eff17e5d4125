#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "kestrel/render/texture.h"

namespace kestrel {

struct DrawVertex {
  glm::vec2 Position;
  glm::vec2 Uv;
  Rgba8 Tint;  // Multiplies the texture.
};

// What a run of triangles shares; each change of it costs a draw call.
struct DrawState {
  bool operator==(const DrawState&) const = default;

  std::shared_ptr<const Texture> Source;  // None draws plain colour, which is cheaper.
};

// Flat, blended, two-sided triangles, drawn in the order added. Positions are screen pixels with
// y up, or the x and y of the space that `World` places in the scene.
class DrawList {
 public:
  struct Batch {
    DrawState State;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
  };

  // `indices` count from the first of `vertices`.
  void Add(const DrawState& state, std::span<const DrawVertex> vertices,
           std::span<const uint32_t> indices);
  // The corners go round the quad.
  void AddQuad(const DrawState& state, std::span<const DrawVertex, 4> corners);
  // Forgets the triangles and keeps their memory.
  void Clear();

  const std::vector<DrawVertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

  std::optional<glm::mat4> World;
  int Layer = 0;          // In the world: only cameras that draw this layer show the list.
  bool DepthTest = true;  // In the world: whether nearer things hide it.

 private:
  std::vector<DrawVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
};

// The lists of one frame. Their owners keep them alive until it is drawn. Lists in screen space
// are drawn in this order over everything; those in the world are sorted by distance.
using DrawQueue = std::vector<const DrawList*>;

}  // namespace kestrel
