#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "kestrel/scene/service.h"

namespace kestrel {

struct QualityLevel {
  std::string_view Name;
  float DetailRange;  // Multiplies the distances at which meshes turn simpler or vanish.
  bool ShadowMap;
  int Samples;  // For each pixel.
  // Of the cameras' views, each way, against the screen's. The interface is always drawn in full.
  float Resolution;
};

// The graphics quality that the current engine draws at.
class Quality final : public Service<Quality> {
 public:
  // Lowest first. The default keeps its frame rate on a software renderer.
  static constexpr std::array<QualityLevel, 3> kLevels{{
      {"Low", 0.5f, false, 1, 0.6f},
      {"Medium", 1, false, 1, 1},
      {"High", 1.8f, true, 4, 1},
  }};
  static constexpr int kDefaultIndex = 1;

  int Index() const { return _index; }
  // An index out of range picks the nearest level.
  void SetIndex(int index) { _index = std::clamp(index, 0, static_cast<int>(kLevels.size()) - 1); }
  const QualityLevel& Level() const { return kLevels[_index]; }

 private:
  int _index = kDefaultIndex;
};

}  // namespace kestrel
