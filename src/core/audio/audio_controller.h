#pragma once

#include <functional>
#include <map>
#include <string>

#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/math.h"

namespace kestrel {
class AudioSource;
struct AudioClip;
}  // namespace kestrel

namespace ringfall::core {

// How a sound is heard in the world: at full volume up to MinDistance, and no more past
// MaxDistance.
struct SoundTemplate {
  std::string ClipPath;
  float Volume = 1;
  float MinDistance = 1;
  float MaxDistance = 50;
  bool Loop = false;
  float Pitch = 1;
  // Loaded with the scene's sounds.
  std::shared_ptr<AudioClip> Clip;
};

using AudioClips = std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;
using SoundTemplates = std::map<std::string, SoundTemplate, std::less<>>;

// A pool of sound sources. Whoever gets one owns it, and may move, loop, play and stop it, until it
// is returned. An unknown sound is logged as an error, and gives an empty handle or plays nothing.
class IAudioSourcePool : public virtual IDisposable {
 public:
  // Ignores a source that is empty, destroyed or not handed out.
  virtual void ReturnAudioSource(const Handle<AudioSource>& source) = 0;
  virtual void SetSoundsVolume(float volume) = 0;
  // Leaves the handed-out sources to their owners.
  virtual void StopAllSounds() = 0;
};

// Sounds without a place. The pool never grows.
class IAudioController2D : public IAudioSourcePool {
 public:
  virtual void Initialization(std::function<float()> getVolumeFunc, AudioClips clips,
                              int audioSourceCount) = 0;
  virtual Handle<AudioSource> GetAudioSource(std::string_view soundName, float volume) = 0;
  virtual void PlayOneSound(std::string_view soundName, float volume) = 0;
};

// Sounds in the world. The pool grows on demand.
class IAudioController3D : public IAudioSourcePool {
 public:
  virtual void Initialization(std::function<float()> getVolumeFunc, SoundTemplates audioTemplates,
                              int startSourceCountForSound) = 0;
  virtual Handle<AudioSource> GetAudioSource(std::string_view soundName) = 0;
  virtual void PlayOneSound(std::string_view soundName, const Vec3& position) = 0;
};

// A scene's sounds and music.
class IAudioController : public virtual IDisposable {
 public:
  virtual float MusicVolume() const = 0;
  virtual float SoundsVolume() const = 0;
  // MusicVolume times the volume of the present track.
  virtual float CurrentMusicVolume() const = 0;
  virtual std::shared_ptr<IAudioController2D> AudioController2D() const = 0;
  virtual std::shared_ptr<IAudioController3D> AudioController3D() const = 0;

  // Of two sounds with one name, the common folder's is used.
  virtual void Initialize2DAudio(std::string_view soundsPath, int audioSourcesCount,
                                 std::string_view commonSoundsPath) = 0;
  virtual void Initialize3DAudio(std::string_view soundsPath, int startSourcesCount,
                                 std::string_view commonSoundsPath) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void SetSoundsVolume(float volume) = 0;
  // Does nothing for an unknown name.
  virtual void PlayMusic(std::string_view musicName, float volume, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void StopAllSounds() = 0;
};

// Binds the three audio interfaces in a scene's container.
void BindAudio(Container& container);

}  // namespace ringfall::core
