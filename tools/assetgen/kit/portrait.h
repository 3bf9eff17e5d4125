#pragma once

#include <optional>

#include "assetgen/kit/mesh.h"
#include "assetgen/kit/picture.h"

namespace assetgen {

struct PortraitStyle {
  glm::ivec2 Size{128, 128};
  // The x and y that must fit in the picture; by default, the whole mesh.
  std::optional<Bounds> Frame;
  bool Lit = true;
  // A thin line round the shape, which sets dark things off from a dark panel.
  Color Rim = palette::kWhite;
};

// The mesh seen along +z without perspective, on a clear background.
Picture Portrait(const Mesh& mesh, const PortraitStyle& style);

}  // namespace assetgen
