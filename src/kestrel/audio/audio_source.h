#pragma once

#include "kestrel/audio/audio_clip.h"
#include "kestrel/audio/sound_card.h"
#include "kestrel/scene/component.h"
#include "kestrel/support/math.h"

namespace kestrel {

// How a sound fades between its minimum distance, within which it is at full volume, and its
// maximum distance, beyond which it is silent.
enum class ERolloff { Logarithmic, Linear };

// Plays one clip at a time, by game time: it behaves the same with or without a sound card.
// It stops when it is switched off.
class AudioSource final : public Component {
 public:
  // Plays a clip once in the world, on an object of its own that then goes away.
  static void PlayClipAt(std::shared_ptr<const AudioClip> clip, const Vec3& position,
                         float volume = 1);

  // From the start.
  void Play();
  // Plays this clip once in place of whatever is playing; the source's own clip stays set.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip);
  void Stop();
  bool IsPlaying() const { return _playing != nullptr; }

  const std::shared_ptr<const AudioClip>& Clip() const { return _settings.Clip; }
  // Stops what is playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float Volume() const { return _settings.Volume; }
  void SetVolume(float volume) { _settings.Volume = Clamp01(volume); }
  bool Loop() const { return _settings.Loop; }
  // Turning it off lets the present round finish.
  void SetLoop(bool loop) { _settings.Loop = loop; }
  float Pitch() const { return _settings.Pitch; }
  void SetPitch(float pitch) { _settings.Pitch = std::clamp(pitch, 0.1f, 4.f); }
  // 0, as at first, is heard the same everywhere; 1 comes from the object's place in the world.
  float SpatialBlend() const { return _settings.SpatialBlend; }
  void SetSpatialBlend(float blend) { _settings.SpatialBlend = Clamp01(blend); }
  ERolloff Rolloff() const { return _settings.Rolloff; }
  void SetRolloff(ERolloff rolloff) { _settings.Rolloff = rolloff; }
  // In metres.
  float MinDistance() const { return _settings.MinDistance; }
  float MaxDistance() const { return _settings.MaxDistance; }
  void SetDistances(float min, float max);
  // Takes over the clip and all of the settings above.
  void CopySettings(const AudioSource& other);

  void OnDisable() override { Stop(); }

 private:
  friend class Audio;

  struct Settings {
    std::shared_ptr<const AudioClip> Clip;
    float Volume = 1;
    bool Loop = false;
    float Pitch = 1;
    float SpatialBlend = 0;
    ERolloff Rolloff = ERolloff::Logarithmic;
    float MinDistance = 1;
    float MaxDistance = 100;
  };

  void Begin(std::shared_ptr<const AudioClip> clip, bool isOneShot);
  void Advance(float deltaTime);
  bool IsLooping() const { return _settings.Loop && !_isOneShot; }
  VoiceMix MixFor(const SceneObject* ears) const;
  float GainAt(float distance) const;

  Settings _settings;
  std::shared_ptr<const AudioClip> _playing;
  bool _isOneShot = false;
  bool _isDisposable = false;
  // None until the end of the frame in which it was started.
  std::optional<float> _seconds;
  SoundCard::Voice _voice = SoundCard::kNoVoice;
};

}  // namespace kestrel
