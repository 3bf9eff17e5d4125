/*
 * Synthesizes the sounds of firing, reloading, drawing, hitting and exploding. Each recipe layers
 * short noises and tones with Add, whose last argument places a layer in time. Shots, the launch,
 * impacts and the explosion are then saturated, which welds the layers into one sound, while
 * reloads only get a small room. OneShot comes last in each finished effect, so the pieces that
 * others build on, Clack and Rack, leave it out. WeaponEffects renders the whole list on each
 * call.
 */
#include "assetgen/media/sounds/effects.h"

namespace assetgen {
namespace {

struct ShotVoice {
  float Crack;  // Hertz: the sharp start.
  float Body;   // Hertz: the thump in the chest.
  float Decay;  // Seconds.
  float Tail;   // Seconds of echo from the land.
  uint32_t Seed;
};

Signal Shot(const ShotVoice& voice) {
  // After seven decay times the noise is down to about a thousandth, so the end is not heard as a
  // cut.
  Signal blast = Signal::Noise(voice.Decay * 7, voice.Seed);
  // The noise starts bright and darkens within the shot: for the pistol the cut-off falls from
  // 6750 Hz towards 750 Hz.
  blast.LowPass(Glide(voice.Crack * 2.5f, voice.Body * 5, voice.Decay * 0.7f));
  // The low-pass takes away a different amount for each voice, so the level is reset before the
  // other layers are added at fixed gains.
  blast.Strike(0.0005f, voice.Decay).Normalize(1);
  blast.Add(Puff(voice.Crack, 0.008f, voice.Seed + 1), 0.7f);
  blast.Add(Thump(voice.Body * 2.6f, voice.Body, voice.Decay * 0.8f), 0.75f);
  return OneShot(blast.Saturate(2.4f).Reverb(0.2f, voice.Tail, 1.6f), 0.85f);
}

// Metal meeting metal: a tick with a short ring at partials that are out of tune.
Signal Clack(float hertz) {
  Signal clack = Puff(hertz * 1.5f, 0.009f, static_cast<uint32_t>(hertz));
  // The harmonics of Tone are whole multiples only, so these partials need tones of their own.
  for (const float partial : {1.0f, 1.59f, 2.43f}) {
    clack.Add(Signal::Tone(0.12f, Steady(hertz * partial)).Strike(0.0005f, 0.018f), 0.22f);
  }
  return clack.Add(Thump(hertz / 4, hertz / 7, 0.015f), 0.5f);
}

// A bolt or pump pulled back and let go.
Signal Rack(float hertz) {
  Signal rack = Clack(hertz * 1.2f).Add(Swish(0.13f, hertz, hertz * 2, 60), 0.3f, 0.02f);
  // The second clack is lower and louder than the first and lands 0.16 seconds after it.
  return rack.Add(Clack(hertz * 0.85f), 1.3f, 0.16f);
}

Signal MagazineReload(float hertz, float seconds) {
  Signal reload = Clack(hertz * 1.4f).Add(Swish(0.2f, 2200, 900, 61), 0.3f, 0.04f);
  // Starts 0.13 seconds ahead of the clack at half time, so `seconds` must be at least 0.26. With
  // 1.1 seconds the swish starts at 0.42, the clack at 0.55 and the rack at 0.85, whose second
  // clack falls at 1.01.
  reload.Add(Swish(0.15f, 900, 2000, 62), 0.3f, seconds * 0.5f - 0.13f);
  reload.Add(Clack(hertz * 0.7f), 1.3f, seconds * 0.5f).Add(Rack(hertz), 1, seconds - 0.25f);
  return OneShot(reload.Reverb(0.08f, 0.2f, 0.5f), 0.55f);
}

Signal ShellReload(float hertz, int shells) {
  constexpr float kShellSeconds = 0.38f;
  Signal reload;
  for (int i = 0; i < shells; ++i) {
    reload.Add(Swish(0.12f, 800, 1700, 63 + i), 0.3f, kShellSeconds * i);
    // Each shell clacks 40 Hz higher than the one before, 0.1 seconds after its swish. Three
    // shells start at 0, 0.38 and 0.76, and the rack follows at 1.24.
    reload.Add(Clack(hertz + 40 * i), 0.7f, kShellSeconds * i + 0.1f);
  }
  reload.Add(Rack(hertz * 0.8f), 1, kShellSeconds * shells + 0.1f);
  return OneShot(reload.Reverb(0.08f, 0.2f, 0.5f), 0.55f);
}

Signal Launch() {
  Signal launch = Thump(330, 75, 0.07f).Add(Puff(600, 0.05f, 70), 0.6f);
  launch.Add(Swish(0.45f, 2400, 600, 71), 0.25f, 0.02f);
  return OneShot(launch.Saturate(1.8f).Reverb(0.2f, 0.6f, 1.6f), 0.85f);
}

Signal Explosion() {
  Signal boom = Signal::Noise(2, 80).LowPass(Glide(4200, 170, 0.16f));
  boom.Strike(0.002f, 0.5f).Normalize(1).Add(Thump(130, 38, 0.3f), 0.8f);
  for (uint32_t debris = 0; debris < 7; ++debris) {
    // The gaps widen as the pieces settle: they start at 0.3, 0.368, 0.47 and so on up to 1.218
    // seconds, within the two seconds of noise.
    const float start = 0.3f + 0.017f * debris * (debris + 3);
    // The remainder makes the pitches jump about instead of climbing: 1100, 2210, 1470, 2580, 1840
    // and then again from 1100.
    boom.Add(Puff(1100 + 370 * (debris * 3 % 5), 0.015f, 81 + debris), 0.06f, start);
  }
  return OneShot(boom.Saturate(2.6f).Reverb(0.25f, 1, 2), 0.9f);
}

// Both layers scale with `hertz`, so one recipe serves a bullet at 150 and a fist at 72.
Signal Impact(float hertz, float decay, float peak) {
  Signal impact = Thump(hertz * 2.4f, hertz, decay).Add(Puff(hertz * 11, decay / 2, 90), 0.8f);
  return OneShot(impact.Saturate(1.8f), peak);
}

}  // namespace

std::vector<Effect> WeaponEffects() {
  return {
      {"Sounds/Game/ShotPistol", Shot({2700, 150, 0.035f, 0.45f, 100})},
      {"Sounds/Game/ShotSubmashineGun", Shot({3500, 190, 0.022f, 0.25f, 110})},
      {"Sounds/Game/ShotRifle", Shot({2200, 110, 0.048f, 0.5f, 120})},
      {"Sounds/Game/ShotMashineGun", Shot({1500, 78, 0.06f, 0.45f, 130})},
      {"Sounds/Game/ShotShotgun", Shot({1250, 62, 0.115f, 0.7f, 140})},
      {"Sounds/Game/ShotSniper", Shot({3100, 54, 0.14f, 1.4f, 150})},
      {"Sounds/Game/ShotLauncher", Launch()},
      {"Sounds/Game/ReloadPistol", MagazineReload(1900, 1.1f)},
      {"Sounds/Game/ReloadRifle", MagazineReload(1450, 1.6f)},
      {"Sounds/Game/ReloadSniper", MagazineReload(1150, 2)},
      {"Sounds/Game/ReloadMashineGun", MagazineReload(900, 2.6f)},
      {"Sounds/Game/ReloadShotgun", ShellReload(1250, 3)},
      {"Sounds/Game/ReloadLauncher", ShellReload(700, 1)},
      {"Sounds/Game/WeaponDraw",
       OneShot(Swish(0.16f, 700, 1800, 91).Add(Clack(1500), 1, 0.13f), 0.3f)},
      {"Sounds/Game/BulletImpact", Impact(150, 0.025f, 0.55f)},
      {"Sounds/Game/PunchHit", Impact(72, 0.05f, 0.75f)},
      {"Sounds/Game/PunchSwing", OneShot(Swish(0.22f, 1500, 380, 92), 0.4f)},
      {"Sounds/Game/BarrelExplosion", Explosion()},
  };
}

}  // namespace assetgen
