#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace ringfall {

// This process's resident memory, in bytes, as the system counts it; 0 if it cannot tell. It takes
// no memory itself, so a test may watch with it often.
inline size_t ResidentBytes() {
  char text[128] = "";
  const int file = open("/proc/self/statm", O_RDONLY);
  const ssize_t length = file < 0 ? -1 : read(file, text, sizeof text - 1);
  if (file >= 0) {
    close(file);
  }
  size_t total = 0;
  size_t resident = 0;
  if (length <= 0 || std::sscanf(text, "%zu %zu", &total, &resident) != 2) {
    return 0;
  }
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace ringfall
