/*
 * Synthesizes and processes one channel of sound held as a plain array of floats. Tone and Noise
 * create samples, and the other methods change them in place and return the same object, so the
 * order in a chain is the order of processing. Pitches, cut-offs and gains come in as Curves,
 * which are asked for a value at the time of each sample. No step limits the level by itself;
 * callers set it with Normalize, Saturate or Shape.
 */
#include "assetgen/media/sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace assetgen {
namespace {

// Rounds, because 0.9f is slightly below 0.9 and truncation would give 28799 samples instead of
// 28800. Seconds must not be negative, since the result is unsigned.
size_t SampleCount(float seconds) {
  return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

float TimeOf(size_t sample) {
  return static_cast<float>(sample) / kSampleRate;
}

// A state-variable filter, which stays stable while its cut-off sweeps.
struct Filter {
  void Feed(float sample, float hertz, float damping) {
    // The tangent grows without bound as the cut-off nears half the sample rate, so the ratio
    // stops at 0.45, which is 14400 Hz.
    const float slope = std::tan(kTurn / 2 * std::min(hertz / kSampleRate, 0.45f));
    // High depends on the Band and Low of the same sample, so that loop is solved by the division.
    // Band and Low then follow in turn, and the states change last because all three need the old
    // ones.
    High = (sample - (damping + slope) * BandState - LowState) / (1 + slope * (slope + damping));
    Band = slope * High + BandState;
    Low = slope * Band + LowState;
    BandState = Band + slope * High;
    LowState = Low + slope * Band;
  }

  float Low = 0, Band = 0, High = 0;
  float LowState = 0, BandState = 0;
};

// About the square root of 2, the damping at which the response has no bump at the cut-off.
constexpr float kFlatDamping = 1.414f;

// Adds echoes that repeat every `delay` seconds, each duller, and die away within `seconds`.
void AddEchoes(const std::vector<float>& dry, float delay, float seconds, std::vector<float>& wet) {
  std::vector<float> line(SampleCount(delay));
  // After `seconds` an echo has gone round seconds / delay times, and its gain has shrunk to
  // 0.002. A delay of 0.0297 over 2 seconds gives about 0.91 a round.
  const float feedback = std::pow(0.002f, delay / seconds);
  float dulled = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    // The slot still holds what was stored one delay ago, so it is read before it is overwritten.
    // The delay must span at least one sample.
    float& slot = line[i % line.size()];
    wet[i] += slot;
    dulled += 0.55f * (slot - dulled);
    slot = dry[i] + feedback * dulled;
  }
}

// An all-pass filter: it smears each echo into many while leaving the strength of every steady
// pitch as it was.
void Diffuse(std::vector<float>& samples, float delay) {
  std::vector<float> line(SampleCount(delay));
  for (size_t i = 0; i < samples.size(); ++i) {
    float& slot = line[i % line.size()];
    const float fed = samples[i] + 0.6f * slot;
    samples[i] = slot - 0.6f * fed;
    slot = fed;
  }
}

}  // namespace

Curve Steady(float value) {
  return [=](float) { return value; };
}

Curve Glide(float from, float to, float seconds) {
  return [=](float time) { return to + (from - to) * std::exp(-time / seconds); };
}

Signal::Signal(float seconds) : Samples(SampleCount(seconds)) {}

Signal Signal::Tone(float seconds, const Curve& hertz, const std::vector<float>& harmonics) {
  Signal tone(seconds);
  // Counted in turns and summed step by step, so a sweeping pitch never makes the wave jump.
  double phase = 0;
  for (size_t i = 0; i < tone.Samples.size(); ++i) {
    for (size_t n = 0; n < harmonics.size(); ++n) {
      tone.Samples[i] += harmonics[n] * std::sin(kTurn * static_cast<float>(phase * (n + 1)));
    }
    phase += static_cast<double>(hertz(TimeOf(i))) / kSampleRate;
    // Dropping whole turns keeps the float sine precise, and is harmless because overtones are
    // whole multiples.
    phase -= std::floor(phase);
  }
  return tone;
}

Signal Signal::Noise(float seconds, uint32_t seed) {
  Signal noise(seconds);
  std::mt19937 random(seed);
  for (float& sample : noise.Samples) {
    // Maps 0..65535 to -1 up to just under 1 by hand, as the standard distributions may differ
    // between libraries while the generator itself does not.
    sample = static_cast<float>(random() % 65536) / 32768 - 1;
  }
  return noise;
}

Signal& Signal::LowPass(const Curve& hertz) {
  Filter filter;
  for (size_t i = 0; i < Samples.size(); ++i) {
    filter.Feed(Samples[i], hertz(TimeOf(i)), kFlatDamping);
    Samples[i] = filter.Low;
  }
  return *this;
}

Signal& Signal::HighPass(float hertz) {
  Filter filter;
  for (float& sample : Samples) {
    filter.Feed(sample, hertz, kFlatDamping);
    sample = filter.High;
  }
  return *this;
}

Signal& Signal::BandPass(const Curve& hertz, float sharpness) {
  Filter filter;
  for (size_t i = 0; i < Samples.size(); ++i) {
    filter.Feed(Samples[i], hertz(TimeOf(i)), 1 / sharpness);
    // At the centre frequency Band is `sharpness` times the input, so the division brings it back
    // to the input's level.
    Samples[i] = filter.Band / sharpness;
  }
  return *this;
}

Signal& Signal::Shape(const Curve& gain) {
  for (size_t i = 0; i < Samples.size(); ++i) {
    Samples[i] *= gain(TimeOf(i));
  }
  return *this;
}

Signal& Signal::Strike(float attack, float decay) {
  // The exponential fall never reaches zero, so the last quarter is also faded out.
  return Shape(Glide(1, 0, decay)).Fade(attack, TimeOf(Samples.size()) / 4);
}

Signal& Signal::Fade(float inSeconds, float outSeconds) {
  // The time of the last sample, which therefore becomes exactly zero. In an empty signal the
  // value is meaningless, but Shape then has nothing to apply it to.
  const float end = TimeOf(Samples.size() - 1);
  return Shape([=](float time) {
    return std::min(time / inSeconds, 1.0f) * std::min((end - time) / outSeconds, 1.0f);
  });
}

Signal& Signal::Saturate(float drive) {
  // Fixes the level first, so the rounding depends on `drive` alone: 2.4 leaves a peak of about
  // 0.98.
  Normalize(drive);
  for (float& sample : Samples) {
    sample = std::tanh(sample);
  }
  return *this;
}

Signal& Signal::Reverb(float mix, float seconds, float size) {
  Samples.resize(Samples.size() + SampleCount(seconds));
  Signal wet;
  wet.Samples.resize(Samples.size());
  // The delays are no simple multiples of each other, so the echoes seldom coincide and do not
  // ring at one pitch.
  for (const float delay : {0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f}) {
    AddEchoes(Samples, delay * size, seconds, wet.Samples);
  }
  for (const float delay : {0.0126f, 0.005f, 0.0017f}) {
    Diffuse(wet.Samples, delay * size);
  }
  return Add(wet.HighPass(140), mix / 3);
}

Signal& Signal::Normalize(float peak) {
  // Needs a sample other than zero, since silence would divide by zero.
  return Shape(Steady(peak / Peak()));
}

Signal& Signal::Add(const Signal& other, float gain, float start) {
  const size_t offset = SampleCount(start);
  Samples.resize(std::max(Samples.size(), offset + other.Samples.size()));
  for (size_t i = 0; i < other.Samples.size(); ++i) {
    Samples[offset + i] += gain * other.Samples[i];
  }
  return *this;
}

Signal& Signal::Wrap(float seconds) {
  const size_t length = SampleCount(seconds);
  for (size_t i = length; i < Samples.size(); ++i) {
    // The modulo lets a tail longer than the loop go round several times. A signal shorter than
    // the loop is padded with silence by the resize.
    Samples[i % length] += Samples[i];
  }
  Samples.resize(length);
  return *this;
}

Signal& Signal::Splice(float seconds) {
  const size_t length = SampleCount(seconds);
  const size_t overlap = Samples.size() - length;
  for (size_t i = 0; i < overlap; ++i) {
    const float angle = kTurn / 4 * static_cast<float>(i) / static_cast<float>(overlap);
    // At i = 0 this is exactly the sample that followed the loop's last one, so the jump back is
    // smooth. Squared sine and cosine add up to 1, which keeps the loudness of noise even. The
    // signal must be at least `seconds` long.
    Samples[i] = Samples[i] * std::sin(angle) + Samples[length + i] * std::cos(angle);
  }
  Samples.resize(length);
  return *this;
}

float Signal::Peak() const {
  float peak = 0;
  for (const float sample : Samples) {
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

}  // namespace assetgen
