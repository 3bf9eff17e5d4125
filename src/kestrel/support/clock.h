#pragma once

#include <chrono>

#include "kestrel/support/type_name.h"

namespace kestrel {

// A calendar moment, in UTC or in local time as its source says.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The device's time, which goes on while the game is in the background. Game time is in `Time`.
class Clock {
 public:
  // Follows the machine's clocks.
  static Clock Real() { return Clock(true, {}); }
  // Moves only with the engine's steps, from a fixed date, in a time zone without offset.
  static Clock Stepped();

  static Clock& Current();

  bool IsReal() const { return _isReal; }
  // Never decreases; the origin is arbitrary.
  double Seconds() const;
  DateTime UtcNow() const;
  DateTime LocalNow() const;

  // Called by the engine with every frame's length.
  void Step(double seconds) { _steppedSeconds += seconds; }
  // Moves the calendar only, as when the device has slept.
  void ShiftDate(std::chrono::milliseconds by) { _dateOffset += by; }

 private:
  Clock(bool isReal, std::chrono::milliseconds dateOffset)
      : _isReal(isReal), _dateOffset(dateOffset) {}

  bool _isReal;
  std::chrono::milliseconds _dateOffset;
  double _steppedSeconds = 0;
};

}  // namespace kestrel
