#pragma once

#include <cstdint>

namespace kestrel {

// What one frame sent to the graphics driver.
struct RenderStats {
  int DrawCalls = 0;
  int64_t Triangles = 0;
};

}  // namespace kestrel
