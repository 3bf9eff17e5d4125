/*
 * Registers a sound template for each row of a table that sets volume and range.
 */
#include "content/templates/sound_templates.h"

#include "core/audio/audio_controller.h"
#include "kestrel/io/resources.h"

namespace ringfall::content {
namespace {

// Distances are from the listener; FullWithin must stay below SilentBeyond, as it does in the rows
// here.
struct WorldSound {
  const char* Clip;
  float Volume;
  float FullWithin;  // Metres.
  float SilentBeyond;
};

// Clip completes the path under Sounds/Game, so its spelling must match the resource exactly.
constexpr WorldSound kWorldSounds[] = {
    {"Run", 0.6f, 3, 28},
    {"Airplane", 0.8f, 25, 300},
    {"BarrelExplosion", 1, 18, 220},
    {"BulletImpact", 0.8f, 8, 70},
    {"PunchHit", 0.9f, 3, 25},
    {"PunchSwing", 0.8f, 3, 20},
    {"ShotPistol", 0.75f, 7, 110},
    {"ShotSubmashineGun", 0.6f, 7, 110},
    {"ShotRifle", 0.75f, 8, 150},
    {"ShotMashineGun", 0.75f, 9, 160},
    {"ShotShotgun", 0.95f, 8, 130},
    {"ShotSniper", 1, 14, 260},
    {"ShotLauncher", 0.9f, 8, 130},
};

}  // namespace

void RegisterSoundTemplates() {
  for (const WorldSound& sound : kWorldSounds) {
    const std::string path = std::string("Sounds/Game/") + sound.Clip;
    // One path serves as both the key and the template's own argument.
    Resources::Add(path, std::make_shared<core::SoundTemplate>(path, sound.Volume, sound.FullWithin,
                                                               sound.SilentBeyond));
  }
}

}  // namespace ringfall::content
