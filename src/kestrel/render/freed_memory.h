#pragma once

#include <malloc.h>

namespace kestrel {

// The software renderer frees and takes megabytes each frame. Left alone, the allocator hands them
// back to the system every time, which makes frames up to three times slower.
inline void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_TOP_PAD, 16 << 20);
}

// For when a scene has loaded: what it read and decoded on the way is not needed again.
inline void ReturnFreedMemory() {
  malloc_trim(0);
}

}  // namespace kestrel
