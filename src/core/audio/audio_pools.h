/*
 * Holds what both pools share and declares what each adds. The base template implements stopping
 * and disposal on top of a SourceSet, so these work the same way for both kinds of sound. Each
 * derived pool brings its own table of sounds and a Prepare that readies a source from it.
 */
#pragma once

#include "core/audio/audio_controller.h"
#include "core/audio/source_set.h"

namespace ringfall::core {

// What the two pools do alike. Once disposed, a pool ignores requests without complaint.
template <class Interface>
class AudioPool : public Interface {
 public:
  // One-off sounds play on free sources, so this cuts them short.
  void StopAllSounds() override { _sources.StopFree(); }
  void Dispose() override {
    _sources.Clear();
    // Initialization does not clear this flag, so a disposed pool cannot be put back to use.
    _isDisposed = true;
  }

 protected:
  // Called on each request, so the volume is current. It is empty before Initialization, but so is
  // the table of sounds, and Prepare returns before calling it.
  std::function<float()> _getVolumeFunc;
  SourceSet _sources;
  bool _isDisposed = false;
};

class AudioController2D final : public AudioPool<IAudioController2D> {
 public:
  void Initialization(std::function<float()> getVolumeFunc, AudioClips clips,
                      int audioSourceCount) override;
  Handle<AudioSource> GetAudioSource(std::string_view soundName, float volume) override;
  void ReturnAudioSource(const Handle<AudioSource>& source) override;
  void SetSoundsVolume(float volume) override;
  void PlayOneSound(std::string_view soundName, float volume) override;

 private:
  AudioSource* Prepare(std::string_view soundName, float volume, std::string_view noneFreeMessage);

  AudioClips _clips;
};

class AudioController3D final : public AudioPool<IAudioController3D> {
 public:
  void Initialization(std::function<float()> getVolumeFunc, SoundTemplates audioTemplates,
                      int startSourceCountForSound) override;
  Handle<AudioSource> GetAudioSource(std::string_view soundName) override;
  // Needs no reset of pitch, blend or rolloff, since Prepare sets them again for the next sound.
  void ReturnAudioSource(const Handle<AudioSource>& source) override { _sources.TakeBack(source); }
  void SetSoundsVolume(float volume) override;
  void PlayOneSound(std::string_view soundName, const Vec3& position) override;

 private:
  AudioSource* Prepare(std::string_view soundName);

  SoundTemplates _audioTemplates;
};

}  // namespace ringfall::core
