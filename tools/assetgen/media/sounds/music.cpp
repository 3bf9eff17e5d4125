/*
 * Builds three stereo pieces by adding short synthesized sounds together. The instrument functions
 * each return a finished Signal, and Mix adds those to a left and a right channel at positions
 * counted in beats. A piece fills one Mix bar by bar, lays its melodies over that and calls Finish
 * last, which adds reverb, folds the tail back to the start and sets the level. Gains inside a
 * piece therefore only matter relative to each other.
 */
#include "assetgen/media/sounds/music.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assetgen/media/sounds/effects.h"

namespace assetgen {
namespace {

// Notes are MIDI numbers: 60 is middle C.
using Chord = std::array<int, 4>;

struct Note {
  float Beat;
  int Pitch;
};

// Twelve steps double the frequency, counted from note 69 at 440 Hz: 81 gives 880 and 57 gives
// 220.
float Hertz(int note) {
  return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

// The extra 0.9 seconds make a chord overlap the next: its fade-out starts 0.2 seconds before
// `seconds` is up and ends 0.9 after, while the following pad is still rising.
Signal Pad(int note, float seconds, float detune) {
  Signal pad = Signal::Tone(seconds + 0.9f, Steady(Hertz(note) * detune), {1, 0.4f, 0.2f, 0.08f});
  return pad.Fade(0.6f, 1.1f);
}

Signal Pluck(int note) {
  Signal pluck = Signal::Tone(0.7f, Steady(Hertz(note)), {1, 0.5f, 0.3f, 0.18f, 0.1f});
  // The cut-off drops quickly, so the overtones die before the fundamental does, as on a plucked
  // string.
  return pluck.LowPass(Glide(4000, 500, 0.1f)).Strike(0.004f, 0.16f);
}

Signal Bell(int note) {
  Signal bell = Signal::Tone(1.8f, Steady(Hertz(note)), {1, 0.22f}).Strike(0.006f, 0.55f);
  return bell.Add(Signal::Tone(0.5f, Steady(Hertz(note) * 4)).Strike(0.003f, 0.07f), 0.14f);
}

Signal Bass(int note, float seconds) {
  return Signal::Tone(seconds, Steady(Hertz(note)), {1, 0.45f, 0.18f}).Strike(0.008f, seconds);
}

// Places sounds by beat and by side.
class Mix {
 public:
  explicit Mix(float beatSeconds) : _beat(beatSeconds) {}

  // `pan` runs from -1, left, to 1, right.
  void Play(const Signal& sound, float beat, float gain, float pan = 0) {
    // The squares of both gains add up to 2 at any pan, so a sound keeps its power wherever it
    // sits: 0 gives 1 and 1, 0.8 gives about 0.45 and 1.34. Outside -1..1 one root would be NaN.
    _sound.Left.Add(sound, gain * std::sqrt(1 - pan), beat * _beat);
    _sound.Right.Add(sound, gain * std::sqrt(1 + pan), beat * _beat);
  }

  void Hold(const Chord& chord, float beat, float beats, float gain) {
    for (const int note : chord) {
      // The two copies are 0.15 percent flat and sharp and sit on opposite sides, so they beat
      // slowly against each other and the chord sounds wide.
      Play(Pad(note, beats * _beat, 0.9985f), beat, gain, -0.8f);
      Play(Pad(note, beats * _beat, 1.0015f), beat, gain, 0.8f);
    }
  }

  void Melody(const std::vector<Note>& notes, float beat, float gain) {
    for (const Note& note : notes) {
      const Signal bell = Bell(note.Pitch);
      Play(bell, beat + note.Beat, gain, 0.15f);
      // A quiet echo, three quarters of a beat later and on the other side.
      Play(bell, beat + note.Beat + 0.75f, gain * 0.22f, -0.7f);
    }
  }

  // Changes the stored sound, so it is called once, after everything has been played.
  Stereo Finish(float beats, float peak) {
    // Reverb lengthens the signal and Wrap folds that tail into the start, so this order is what
    // closes the loop. The different room sizes keep the two tails from being alike.
    _sound.Left.Reverb(0.3f, 2, 1.3f).Wrap(beats * _beat);
    _sound.Right.Reverb(0.3f, 2, 1.43f).Wrap(beats * _beat);
    // Measured after wrapping, which can raise the peak. Both sides share one gain, or the stereo
    // balance would shift.
    const Curve gain = Steady(peak / std::max(_sound.Left.Peak(), _sound.Right.Peak()));
    return {_sound.Left.Shape(gain), _sound.Right.Shape(gain)};
  }

 private:
  float _beat;
  Stereo _sound;
};

void Arpeggio(Mix& mix, const Chord& chord, float beat, float gain) {
  constexpr int kOrder[] = {0, 2, 1, 3, 2, 1, 3, 2};
  for (int i = 0; i < 8; ++i) {
    // Accents fall on steps 0, 3 and 6, which groups the eight half beats as 3, 3 and 2.
    const float accent = i % 3 == 0 ? 1 : 0.65f;
    mix.Play(Pluck(chord[kOrder[i]] + 12), beat + i / 2.0f, gain * accent, i % 2 ? 0.4f : -0.4f);
  }
}

void Drums(Mix& mix, float beat, const std::vector<float>& kicks, float gain) {
  for (const float kick : kicks) {
    mix.Play(Thump(135, 48, 0.07f), beat + kick, gain);
  }
  for (const float snare : {1.0f, 3.0f}) {
    mix.Play(Puff(1700, 0.035f, 7).Add(Thump(260, 180, 0.025f), 0.6f), beat + snare, gain * 0.3f);
  }
  for (uint32_t i = 0; i < 8; ++i) {
    mix.Play(Puff(7500, 0.014f, i), beat + i / 2.0f, gain * (i % 2 ? 0.13f : 0.06f), 0.35f);
  }
}

}  // namespace

Stereo LobbyMusic() {
  constexpr int kBars = 16;
  constexpr Chord kChords[] = {{48, 55, 60, 64}, {43, 55, 59, 62}, {45, 57, 60, 64},
                               {41, 53, 57, 60}, {48, 55, 60, 64}, {43, 55, 59, 62},
                               {41, 53, 57, 60}, {43, 55, 59, 62}};
  const std::vector<Note> call = {{0, 76}, {1.5f, 79}, {3, 76},  {4, 74},  {6, 71},     {7, 74},
                                  {8, 72}, {9.5f, 76}, {11, 81}, {12, 79}, {13.5f, 77}, {15, 72}};
  const std::vector<Note> answer = {{0, 76}, {1.5f, 79}, {3, 84},  {4, 83},  {5.5f, 79}, {7, 74},
                                    {8, 81}, {9.5f, 77}, {11, 72}, {12, 74}, {14, 71}};
  Mix mix(0.6f);
  for (int bar = 0; bar < kBars; ++bar) {
    // The eight chords go round twice in the 16 bars.
    const Chord& chord = kChords[bar % std::size(kChords)];
    const float beat = 4.0f * bar;
    mix.Hold(chord, beat, 4, 0.04f);
    Arpeggio(mix, chord, beat, 0.12f);
    mix.Play(Bass(chord[0] - 12, 1.3f), beat, 0.3f);
    mix.Play(Bass(chord[0] - 12, 0.8f), beat + 2.5f, 0.24f);
    Drums(mix, beat, {0, 2.5f}, bar < 4 ? 0.2f : 0.38f);
  }
  // The first 16 beats have no melody; it enters at bar 4, together with the louder drums.
  mix.Melody(answer, 16, 0.14f);
  mix.Melody(call, 32, 0.22f);
  mix.Melody(answer, 48, 0.22f);
  return mix.Finish(4 * kBars, 0.7f);
}

// Low and sparse, since footsteps and shots have to be heard over it.
Stereo GameMusic() {
  constexpr int kBars = 16;
  constexpr Chord kChords[] = {
      {50, 57, 62, 65}, {46, 53, 58, 62}, {53, 57, 60, 65}, {48, 55, 60, 64}};
  const std::vector<Note> theme = {{0, 69},  {3, 74},  {6, 72},  {8, 70},  {11, 65}, {14, 67},
                                   {16, 69}, {19, 72}, {22, 77}, {24, 76}, {27, 72}, {30, 67}};
  Mix mix(0.55f);
  for (int bar = 0; bar < kBars; ++bar) {
    // Each chord lasts two bars, which is why Hold runs for 8 beats on even bars only.
    const Chord& chord = kChords[bar / 2 % std::size(kChords)];
    const float beat = 4.0f * bar;
    if (bar % 2 == 0) {
      mix.Hold(chord, beat, 8, 0.05f);
    }
    for (int i = 0; i < 8; ++i) {
      mix.Play(Bass(chord[0] - 12, 0.25f), beat + i / 2.0f, i % 3 == 0 ? 0.28f : 0.16f);
    }
    Arpeggio(mix, chord, beat, bar < 8 ? 0.07f : 0.045f);
    Drums(mix, beat, {0, 1.5f, 2}, bar < 8 ? 0.17f : 0.27f);
  }
  mix.Melody(theme, 32, 0.15f);
  return mix.Finish(4 * kBars, 0.55f);
}

Stereo TrailerMusic(float seconds, float titleTime) {
  Mix mix(1);
  mix.Hold({45, 52, 57, 60}, 0, titleTime / 2, 0.07f);
  mix.Hold({43, 50, 55, 59}, titleTime / 2, titleTime / 2, 0.08f);
  // Note 61 replaces the 60 of the first chord, which turns A minor into A major as the title
  // appears.
  mix.Hold({45, 52, 61, 64}, titleTime, seconds - titleTime, 0.1f);
  mix.Melody({{0.3f, 69}, {0.8f, 72}, {1.3f, 76}, {1.9f, 74}, {2.4f, 71}}, 0, 0.2f);
  mix.Melody({{0, 69}, {0.15f, 76}, {0.3f, 81}, {1, 85}}, titleTime, 0.22f);
  mix.Play(Swish(1.2f, 300, 3000, 5), titleTime - 1, 0.12f);
  mix.Play(Thump(120, 44, 0.35f), titleTime, 0.7f);
  // Finish wraps at this longer length, so the tails end in the extra room instead of sounding at
  // the start; the resize below cuts them off.
  constexpr float kRoomForTails = 6;
  Stereo sound = mix.Finish(seconds + kRoomForTails, 0.7f);
  for (Signal* side : {&sound.Left, &sound.Right}) {
    side->Samples.resize(Signal(seconds).Samples.size());
    side->Fade(0.1f, 1.2f);
  }
  return sound;
}

}  // namespace assetgen
