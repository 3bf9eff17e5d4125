#pragma once

#include <cstdint>
#include <iterator>

#include "kestrel/support/error.h"
#include "kestrel/support/math.h"

namespace kestrel {

// Gives the same numbers from the same seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  // The current engine's source, from which all game rules draw. What is only drawn or heard has a
  // source of its own, so that a match plays the same with drawing off.
  static Random& Current();

  std::uint64_t Next();
  // 0 up to, but not including, 1.
  float Value();
  // Excludes max; an empty range gives min.
  int Range(int min, int max);
  float Range(float min, float max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  template <class List>
  const auto& Pick(const List& list) {
    if (std::empty(list)) {
      throw Error("Error. Nothing to pick from.");
    }
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[Range(0, last + 1)]);
    }
  }

 private:
  std::uint64_t _state;
};

}  // namespace kestrel
