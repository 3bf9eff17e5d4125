#pragma once

#include <cstdint>
#include <optional>

#include "relay/transport/transport.h"

namespace relay {

// An estimate of the server's clock from answers that took a known time to come back.
class ServerClock {
 public:
  // Milliseconds, wrapping.
  uint32_t At(Millis localTime) const { return static_cast<uint32_t>(localTime.count()) + _offset; }

  // Starts again, from a reading whose round trip is only a guess.
  void Reset(uint32_t serverTime, Millis arrivedAt, Millis roundTrip) {
    Set(serverTime, arrivedAt, roundTrip);
    _roundTripToBeat.reset();
  }

  // The quickest answers are the most exact. The bar sinks slowly, so drift is still followed.
  void Refine(uint32_t serverTime, Millis arrivedAt, Millis roundTrip) {
    if (_roundTripToBeat && roundTrip > *_roundTripToBeat) {
      ++*_roundTripToBeat;
      return;
    }
    Set(serverTime, arrivedAt, roundTrip);
    _roundTripToBeat = roundTrip;
  }

 private:
  void Set(uint32_t serverTime, Millis arrivedAt, Millis roundTrip) {
    _offset = serverTime - static_cast<uint32_t>((arrivedAt - roundTrip / 2).count());
  }

  uint32_t _offset = 0;
  std::optional<Millis> _roundTripToBeat;
};

}  // namespace relay
