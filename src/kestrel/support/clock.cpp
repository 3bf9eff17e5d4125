/*
 * Reads time from the machine's clocks or from an accumulated step count, with a calendar offset
 * that leaves Seconds untouched.
 */
#include "kestrel/support/clock.h"

#include <ctime>

namespace kestrel {

using namespace std::chrono;

Clock Clock::Stepped() {
  constexpr auto kStart = sys_days(2030y / January / 1) + 12h;
  // The start date becomes the offset, so after 1.5 stepped seconds UtcNow gives 12:00:01.500 on 1
  // January 2030.
  return Clock(false, kStart.time_since_epoch());
}

double Clock::Seconds() const {
  return _isReal ? duration<double>(steady_clock::now().time_since_epoch()).count()
                 : _steppedSeconds;
}

DateTime Clock::UtcNow() const {
  const DateTime base = _isReal ? floor<milliseconds>(system_clock::now())
                                : DateTime(floor<milliseconds>(duration<double>(_steppedSeconds)));
  return base + _dateOffset;
}

DateTime Clock::LocalNow() const {
  const DateTime utc = UtcNow();
  if (!_isReal) {
    return utc;
  }
  // Only the zone offset is taken from this whole-second value, so the result keeps its
  // milliseconds.
  const std::time_t moment = system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&moment, &local);
  return utc + seconds(local.tm_gmtoff);
}

}  // namespace kestrel
