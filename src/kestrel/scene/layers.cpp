/*
 * Keeps the current engine's layer names in a table where a name's index is its layer number, and
 * builds masks from those numbers.
 */
#include "kestrel/scene/layers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kestrel/scene/service.h"
#include "kestrel/support/error.h"

namespace kestrel {
namespace {

constexpr std::size_t kLayerCount = 32;

struct LayerTable final : Service<LayerTable> {
  std::vector<std::string> Names{"Default", "Ignore Raycast"};
};

}  // namespace

int LayerNamed(std::string_view name) {
  auto& names = LayerTable::Current().Names;
  const std::size_t layer = std::find(names.begin(), names.end(), name) - names.begin();
  // An unknown name gives the table's size, so this holds only when all 32 layers are taken.
  if (layer == kLayerCount) {
    throw Error("Error. No layer is left for \"{}\".", name);
  }
  if (layer == names.size()) {
    names.emplace_back(name);
  }
  return static_cast<int>(layer);
}

LayerMask MaskOf(std::initializer_list<std::string_view> layerNames) {
  LayerMask mask = 0;
  for (const auto name : layerNames) {
    // "Default" and "Ignore Raycast" together give 1 | 2 = 3.
    mask |= LayerMask{1} << LayerNamed(name);
  }
  return mask;
}

}  // namespace kestrel
