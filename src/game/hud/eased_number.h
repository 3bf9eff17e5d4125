#pragma once

#include "kestrel/support/math.h"

namespace ringfall::game {

// A number on the screen that glides after the real one.
struct EasedNumber {
  // The share of the way that is gone in a second, at the rate of one frame.
  static constexpr float LerpSmoothing = 10;

  int Rounded() const { return RoundToInt(Value); }
  // False when it already reads as the target, and so has not moved.
  bool Follow(int target, float deltaTime) {
    if (Rounded() == target) {
      return false;
    }
    Value = Lerp(Value, static_cast<float>(target), LerpSmoothing * deltaTime);
    return true;
  }

  float Value = 0;
};

}  // namespace ringfall::game
