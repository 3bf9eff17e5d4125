#pragma once

#include <cstdint>

#include "kestrel/support/type_name.h"

namespace kestrel {

// The current engine's game time, in seconds. It stands still in the background.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;

  // At the start of this frame, since the engine started.
  static float Now() { return static_cast<float>(PreciseNow()); }
  static double PreciseNow() { return Current()._now; }
  // The length of this frame.
  static float Delta() { return Current()._delta; }
  static std::uint64_t Frame() { return Current()._frame; }
  // How far this frame lies past the last fixed step, 0 to 1.
  static float FixedFraction() { return static_cast<float>(Current()._unstepped / kFixedDelta); }

 private:
  friend class Engine;
  static const Time& Current();

  double _now = 0;
  double _unstepped = 0;
  float _delta = 0;
  std::uint64_t _frame = 0;
};

}  // namespace kestrel
