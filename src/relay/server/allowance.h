#pragma once

#include <algorithm>
#include <utility>

#include "relay/transport/transport.h"

namespace relay {

// How much of something a peer may use: a steady rate, of which a few seconds can be saved up.
class Allowance {
 public:
  Allowance(double perSecond, Millis now)
      : _perSecond(perSecond), _saved(perSecond * kSavedSeconds), _lastUse(now) {}

  // False when the peer has overdrawn it.
  bool Spend(double amount, Millis now) {
    const std::chrono::duration<double> idle = now - std::exchange(_lastUse, now);
    _saved = std::min(_saved + idle.count() * _perSecond, _perSecond * kSavedSeconds) - amount;
    return _saved >= 0;
  }

 private:
  static constexpr double kSavedSeconds = 4;

  double _perSecond;
  double _saved;
  Millis _lastUse;
};

}  // namespace relay
