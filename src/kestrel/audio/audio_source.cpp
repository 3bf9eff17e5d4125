/*
 * Tracks what a source is playing and how far it has come, and works out how loud and from where
 * it is heard. A source is registered with Audio exactly while it has a playing clip: Begin adds
 * it and Stop removes it. Audio then calls Advance and MixFor each frame.
 */
#include "kestrel/audio/audio_source.h"

#include "kestrel/audio/audio.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {

void AudioSource::PlayClipAt(std::shared_ptr<const AudioClip> clip, const Vec3& position,
                             float volume) {
  // Checked before the object is made, since one whose sound never starts would never reach the
  // end that destroys it.
  if (!clip || clip->SampleCount() == 0) {
    return;
  }
  SceneObject& object = SceneObject::Create("One-shot sound");
  object.SetPosition(position);
  auto& source = object.Add<AudioSource>();
  source.SetVolume(volume);
  source.SetSpatialBlend(1);
  source.PlayOneShot(std::move(clip));
  source._isDisposable = true;
}

void AudioSource::Play() {
  Begin(_settings.Clip, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
  Begin(std::move(clip), true);
}

// Taking the clip out first makes a second call do nothing, so callers need not know whether a
// sound is playing.
void AudioSource::Stop() {
  if (std::exchange(_playing, nullptr)) {
    Audio::Current().Remove(*this);
  }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  _settings.Clip = std::move(clip);
}

void AudioSource::SetDistances(float min, float max) {
  // Keeps the nearest distance above zero and the range between the two from being empty, as
  // GainAt divides by it. Zero for both becomes 0.01 and 0.02.
  constexpr float kLeast = 0.01f;
  _settings.MinDistance = std::max(min, kLeast);
  _settings.MaxDistance = std::max(max, _settings.MinDistance + kLeast);
}

void AudioSource::CopySettings(const AudioSource& other) {
  Stop();
  _settings = other._settings;
}

void AudioSource::Begin(std::shared_ptr<const AudioClip> clip, bool isOneShot) {
  // The old sound ends even when the new clip is empty or the source is inactive and nothing
  // replaces it.
  Stop();
  if (clip && clip->SampleCount() > 0 && IsEnabled() && Object().IsActiveInHierarchy()) {
    _playing = std::move(clip);
    _isOneShot = isOneShot;
    _seconds.reset();
    Audio::Current().Add(*this);
  }
}

void AudioSource::Advance(float deltaTime) {
  // The first call only sets the clock to zero, so the time of the frame before the sound began
  // does not cut off its start.
  _seconds = _seconds ? *_seconds + deltaTime * _settings.Pitch : 0;
  if (*_seconds < _playing->Seconds()) {
    return;
  }
  if (IsLooping()) {
    // Keeps the overshoot: a clip of 2 seconds at 2.1 goes on from 0.1.
    _seconds = Repeat(*_seconds, _playing->Seconds());
    return;
  }
  Stop();
  if (_isDisposable) {
    Object().Destroy();
  }
}

VoiceMix AudioSource::MixFor(const SceneObject* ears) const {
  // Nearer than this many metres, a sound moves into the middle of the head, as one's own steps do.
  constexpr float kPanDistance = 3;
  VoiceMix mix{_settings.Volume, _settings.Pitch, IsLooping()};
  if (ears && _settings.SpatialBlend > 0) {
    const Vec3 offset = ears->ToLocalDirection(Object().Position() - ears->Position());
    // The blend moves the gain from unplaced to fully placed: at 0.5, a distance gain of 0.2
    // counts as 0.6.
    mix.Gain *= Lerp(1, GainAt(Length(offset)), _settings.SpatialBlend);
    // Height is left out. A sound 1.5 metres to the side gives a direction of length 0.5, and from
    // 3 metres on it is 1, before the blend.
    mix.Direction = ClampLength(Flat(offset) / kPanDistance, 1) * _settings.SpatialBlend;
  }
  return mix;
}

float AudioSource::GainAt(float distance) const {
  const float linear = 1 - InverseLerp(_settings.MinDistance, _settings.MaxDistance, distance);
  if (_settings.Rolloff == ERolloff::Linear) {
    return linear;
  }
  constexpr float kFadeOutShare = 0.25f;
  // Falls off with the inverse of distance, then fades out over the last quarter of the range so
  // that it ends at zero. For distances of 1 and 21 the fade starts at 16.
  return Clamp01(_settings.MinDistance / distance) * Clamp01(linear / kFadeOutShare);
}

}  // namespace kestrel
