#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 32000;
inline constexpr float kTurn = 6.2831853f;

// A value that changes with the time in seconds: a pitch, a cut-off or a loudness.
using Curve = std::function<float(float)>;

Curve Steady(float value);
// Starts at `from` and has gone two thirds of the way to `to` after `seconds`.
Curve Glide(float from, float to, float seconds);

// One channel of sound. The shaping methods work in place and can be chained.
class Signal {
 public:
  Signal() = default;
  explicit Signal(float seconds);

  // `harmonics` holds the strength of the fundamental and of each overtone.
  static Signal Tone(float seconds, const Curve& hertz, const std::vector<float>& harmonics = {1});
  static Signal Noise(float seconds, uint32_t seed);

  Signal& LowPass(const Curve& hertz);
  Signal& HighPass(float hertz);
  Signal& BandPass(const Curve& hertz, float sharpness);
  Signal& Shape(const Curve& gain);
  // Rises over `attack` seconds, falls to a third every `decay` seconds, and ends in silence.
  Signal& Strike(float attack, float decay);
  Signal& Fade(float inSeconds, float outSeconds);
  // Rounds off the peaks, which makes a sound denser.
  Signal& Saturate(float drive);
  // Adds the tail of a room; `size` is about 1. The signal grows by `seconds`.
  Signal& Reverb(float mix, float seconds, float size = 1);
  Signal& Normalize(float peak);
  // Mixes `other` in from `start` seconds on, growing as needed.
  Signal& Add(const Signal& other, float gain = 1, float start = 0);
  // Wraps whatever rings on after `seconds` round to the start, so that the sound loops.
  Signal& Wrap(float seconds);
  // Makes a loop of a steady sound by cross-fading what follows `seconds` into the start.
  Signal& Splice(float seconds);

  float Peak() const;

  std::vector<float> Samples;
};

}  // namespace assetgen
