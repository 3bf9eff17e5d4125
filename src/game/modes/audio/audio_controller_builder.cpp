/*
 * Loads the flat and the placed sounds, starts the music and passes the profile's volumes to the
 * audio controller. Build ends in StartMusic, which applies the volumes once and then subscribes
 * ApplyVolumes to the profile's OnChange, so later edits are applied too. Dispose ends that
 * subscription.
 */
#include "game/modes/audio/audio_controller_builder.h"

#include "core/audio/audio_controller.h"
#include "core/profile/shared_data.h"

namespace ringfall::game {
namespace {

constexpr int kFlatSources = 20;
constexpr int kPlacedSources = 50;
constexpr float kMusicVolume = 0.5f;

}  // namespace

AudioControllerBuilder::AudioControllerBuilder(
    std::shared_ptr<core::IAudioController> audioController,
    std::shared_ptr<core::SharedData> sharedData)
    : _audioController(std::move(audioController)), _sharedData(std::move(sharedData)) {}

void AudioControllerBuilder::Build() {
  _audioController->Initialize2DAudio("Sounds/Game", kFlatSources, "Sounds/Common");
  _audioController->Initialize3DAudio("Sounds/Game", kPlacedSources, "Sounds/Common");
  StartMusic("GameMusic");
}

void AudioControllerBuilder::StartMusic(const std::string& clipName) {
  // Applied before playing, so the music does not start at a volume other than the profile's.
  ApplyVolumes();
  _audioController->PlayMusic(clipName, kMusicVolume, true);
  _sharedData->OnChange.Add(this, &AudioControllerBuilder::ApplyVolumes);
}

void AudioControllerBuilder::Dispose() {
  _sharedData->OnChange.RemoveAll(this);
}

void AudioControllerBuilder::ApplyVolumes() {
  _audioController->SetMusicVolume(_sharedData->MusicVolume);
  _audioController->SetSoundsVolume(_sharedData->SoundVolume);
}

}  // namespace ringfall::game
