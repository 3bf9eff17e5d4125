/*
 * Synthesises sound effects from tones and filtered noise and pairs them with resource paths.
 * Thump, Puff and Swish supply layers, which the effects mix at chosen gains and start times.
 * Sounds that play once finish in OneShot, while others set their own length and level.
 */
#include "assetgen/media/sounds/effects.h"

#include <cmath>

namespace assetgen {
namespace {

Signal Click() {
  Signal click = Signal::Tone(0.07f, Glide(1250, 760, 0.01f), {1, 0.15f}).Strike(0.001f, 0.013f);
  return OneShot(click.Add(Puff(3200, 0.003f, 1), 0.25f), 0.5f);
}

Signal Beep(float hertz) {
  return Signal::Tone(0.16f, Steady(hertz), {1, 0.12f, 0.06f}).Strike(0.005f, 0.09f);
}

// The countdown loops its beeps in the last seconds, so they are padded to a steady beat.
Signal OnePeep() {
  return OneShot(Signal(0.5f).Add(Beep(880)), 0.45f);
}

Signal TwoPeep() {
  // The second beep starts at 0.17 s, just after the first one's 0.16 s.
  return OneShot(Signal(0.5f).Add(Beep(880)).Add(Beep(1174.7f), 1, 0.17f), 0.45f);
}

Signal Footstep(float pitch, uint32_t seed) {
  Signal step = Thump(130 * pitch, 65 * pitch, 0.022f);
  step.Add(Puff(520 * pitch, 0.02f, seed), 0.8f);
  // The offset keeps the two noise layers on different seeds: Run's 10 to 15 become 60 to 65 here.
  return step.Add(Puff(2100 * pitch, 0.028f, seed + 50), 0.22f, 0.025f);
}

Signal Run() {
  constexpr float kStride = 0.32f;
  const float pitches[] = {1.0f, 0.88f, 1.06f, 0.92f, 0.98f, 0.85f};
  Signal run;
  for (uint32_t i = 0; i < std::size(pitches); ++i) {
    // Odd steps are quieter and have the lower pitches, so the two feet sound different. Six
    // strides make 1.92 s.
    run.Add(Footstep(pitches[i], 10 + i), i % 2 == 0 ? 1 : 0.85f, 0.03f + kStride * i);
  }
  return run.HighPass(45).Wrap(kStride * std::size(pitches)).Normalize(0.5f);
}

Signal Jump() {
  return OneShot(Footstep(1.1f, 20).Add(Swish(0.26f, 450, 1500, 21), 0.55f, 0.02f), 0.45f);
}

// Two engines a little out of tune. Every pitch fits the loop a whole number of times.
Signal Airplane() {
  // At 4 s the engines make 288 and 294 cycles and the 18 Hz throb 72. At 3 s the second engine
  // would make 220.5 and break the loop.
  constexpr float kLoop = 4;
  const std::vector<float> engine = {1, 0.75f, 0.55f, 0.42f, 0.3f, 0.22f, 0.14f, 0.1f, 0.06f};
  Signal drone = Signal::Noise(kLoop + 0.5f, 30).LowPass(Steady(650)).HighPass(60).Splice(kLoop);
  // This level only sets the noise against the engines; the last Normalize sets the final peak.
  drone.Normalize(1.7f).Add(Signal::Tone(kLoop, Steady(72), engine));
  drone.Add(Signal::Tone(kLoop, Steady(73.5f), engine), 0.6f);
  drone.Shape([](float time) { return 1 + 0.18f * std::sin(kTurn * 18 * time); });
  return drone.Normalize(0.6f);
}

// The canopy snaps open, then the wind flutters in it for the way down.
Signal Parachute() {
  Signal wind = Signal::Noise(9, 40);
  wind.BandPass([](float time) { return 520 + 170 * std::sin(1.3f * time); }, 1.1f);
  // The inner sine varies the flutter between about 5 and 10 beats a second, so it does not sound
  // mechanical.
  wind.Shape([](float time) { return 1 + 0.3f * std::sin(47 * time + 3 * std::sin(5 * time)); });
  Signal opening = Swish(0.35f, 1700, 500, 41);
  // The snap comes at 0.2 s, just after the swish is loudest at 0.175 s.
  opening.Add(Thump(120, 48, 0.09f), 1.1f, 0.2f).Add(Puff(700, 0.06f, 42), 1, 0.2f);
  return OneShot(opening.Add(wind.Normalize(0.5f).Fade(0.5f, 4), 1, 0.2f), 0.7f);
}

// A bandage being wound, under a soft rising chime.
Signal AidKit() {
  Signal kit = Swish(0.5f, 1300, 2800, 50).Add(Swish(0.5f, 2500, 1200, 51), 0.8f, 0.6f);
  const float chime[] = {523.3f, 659.3f, 784};
  for (size_t i = 0; i < std::size(chime); ++i) {
    kit.Add(Signal::Tone(0.8f, Steady(chime[i])).Strike(0.02f, 0.22f), 0.35f, 0.05f + 0.2f * i);
  }
  return kit.Wrap(1.2f).Normalize(0.35f);
}

}  // namespace

// Lasts six decay times: a decay of 0.022 gives 0.132 s.
Signal Thump(float fromHertz, float toHertz, float decay) {
  return Signal::Tone(decay * 6, Glide(fromHertz, toHertz, decay / 2)).Strike(0.001f, decay);
}

Signal Puff(float hertz, float decay, uint32_t seed) {
  Signal puff = Signal::Noise(decay * 6, seed).BandPass(Steady(hertz), 0.9f);
  // Filtering changes the level of the noise, so it is brought back to a peak of 1; a caller's
  // gain is then the layer's own peak.
  return puff.Strike(0.001f, decay).Normalize(1);
}

Signal Swish(float seconds, float fromHertz, float toHertz, uint32_t seed) {
  Signal swish = Signal::Noise(seconds, seed);
  swish.BandPass(Glide(fromHertz, toHertz, seconds / 2), 1.8f);
  // Rises from 0 to 1 at the middle and falls back to 0, so a swish needs no fades.
  swish.Shape([=](float time) { return (1 - std::cos(kTurn * time / seconds)) / 2; });
  return swish.Normalize(1);
}

Signal OneShot(Signal sound, float peak) {
  // The fades follow the filter, which could leave the ends off zero, and the level comes last
  // because both change the peak.
  return sound.HighPass(28).Fade(0.0008f, 0.02f).Normalize(peak);
}

std::vector<Effect> WorldEffects() {
  return {
      {"Sounds/Common/click", Click()},       {"Sounds/Game/OnePeep", OnePeep()},
      {"Sounds/Game/TwoPeep", TwoPeep()},     {"Sounds/Game/Run", Run()},
      {"Sounds/Game/Jump", Jump()},           {"Sounds/Game/Airplane", Airplane()},
      {"Sounds/Game/Parachute", Parachute()}, {"Sounds/Game/AidKit", AidKit()},
  };
}

}  // namespace assetgen
