#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "testing/resident_memory.h"

namespace ringfall {

// Watches this process's resident memory from a thread of its own while it lives, so that a
// server that a test floods fails the test rather than the machine: the test stops its flood once
// `Exceeded` turns true.
class MemoryCap {
 public:
  // In bytes, over what the process held when the watch began.
  explicit MemoryCap(size_t allowedGrowth)
      : _start(ResidentBytes()), _thread([this, allowedGrowth](const std::stop_token& stop) {
          for (; !stop.stop_requested(); std::this_thread::sleep_for(kPeriod)) {
            const size_t growth = ResidentBytes() - std::min(_start, ResidentBytes());
            _peakGrowth = std::max(_peakGrowth.load(), growth);
            _exceeded = _exceeded || growth > allowedGrowth;
          }
        }) {}

  bool Exceeded() const { return _exceeded; }
  size_t PeakGrowth() const { return _peakGrowth; }

 private:
  static constexpr std::chrono::milliseconds kPeriod{20};

  size_t _start;
  std::atomic<size_t> _peakGrowth = 0;
  std::atomic<bool> _exceeded = false;
  std::jthread _thread;
};

}  // namespace ringfall
