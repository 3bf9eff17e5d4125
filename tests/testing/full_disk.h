#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kestrel {

// While one lives, this process can write no file past its first 4 KiB, as if the disk were full:
// every write of the preferences fails, as the log's do, and reading goes on. Needs no rights.
class FullDisk {
 public:
  static constexpr rlim_t kBytes = 4096;

  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_previous);
    _previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{kBytes, _previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_previous);
    std::signal(SIGXFSZ, _previousSignal);
  }

 private:
  rlimit _previous{};
  void (*_previousSignal)(int) = nullptr;
};

}  // namespace kestrel
