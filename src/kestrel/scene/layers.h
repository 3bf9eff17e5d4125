#pragma once

#include <cstdint>
#include <initializer_list>

#include "kestrel/support/type_name.h"

namespace kestrel {

// Every object lies on one of 32 layers; cameras and physics queries choose layers by mask.
using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 1;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kRaycastLayers = ~(LayerMask{1} << kIgnoreRaycastLayer);

// "Default" and "Ignore Raycast" are built in. Any other name gets the current engine's next free
// layer when it is first used.
int LayerNamed(std::string_view name);
LayerMask MaskOf(std::initializer_list<std::string_view> layerNames);
inline bool IsInMask(int layer, LayerMask mask) {
  return (mask >> layer & 1) != 0;
}

}  // namespace kestrel
