/*
 * Gathers triangles into shared vertex and index arrays, split into batches by state.
 */
#include "kestrel/render/draw_list.h"

namespace kestrel {

void DrawList::Add(const DrawState& state, std::span<const DrawVertex> vertices,
                   std::span<const uint32_t> indices) {
  // Only the latest batch can grow; joining an earlier one with the same state would change the
  // drawing order.
  if (_batches.empty() || _batches.back().State != state) {
    _batches.push_back({state, static_cast<uint32_t>(_indices.size())});
  }
  const auto base = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  for (const uint32_t index : indices) {
    // Indices become absolute, so one vertex buffer serves all batches.
    _indices.push_back(base + index);
  }
  _batches.back().IndexCount += static_cast<uint32_t>(indices.size());
}

void DrawList::AddQuad(const DrawState& state, std::span<const DrawVertex, 4> corners) {
  static constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
  Add(state, corners, kQuad);
}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

}  // namespace kestrel
