/*
 * Lends out and plays pooled sound sources, either without a place or positioned in the world. In
 * both pools a request goes through Prepare, which looks up the sound, picks an idle source and
 * sets it up. GetAudioSource then moves that source to the handed-out list without starting it,
 * while PlayOneSound starts it and leaves it among the free ones. Initialization has to come
 * first, as it brings the sounds, the volume getter and the sources.
 */
#include "core/audio/audio_pools.h"

#include "kestrel/scene/scene_object.h"
#include "kestrel/support/log.h"

namespace ringfall::core {

void AudioController2D::Initialization(std::function<float()> getVolumeFunc, AudioClips clips,
                                       int audioSourceCount) {
  _getVolumeFunc = std::move(getVolumeFunc);
  _clips = std::move(clips);
  _sources.Create("2D Audio sources", audioSourceCount);
}

Handle<AudioSource> AudioController2D::GetAudioSource(std::string_view soundName, float volume) {
  AudioSource* source = Prepare(soundName, volume, "Warning. Free 2D audio source - not found");
  if (source != nullptr) {
    // Takes the source off the free list; otherwise a later request could pick it whenever its
    // owner has it stopped.
    _sources.HandOut(*source);
  }
  return source;
}

void AudioController2D::ReturnAudioSource(const Handle<AudioSource>& source) {
  if (_sources.TakeBack(source)) {
    // The owner may have changed any of these, and this pool's Prepare sets only the volume and
    // the clip, so the rest is reset here.
    source->Object().SetPosition({});
    source->SetRolloff(ERolloff::Logarithmic);
    source->SetSpatialBlend(0);
    source->SetPitch(1);
  }
}

void AudioController2D::SetSoundsVolume(float volume) {
  for (AudioSource* source : _sources.HandedOut()) {
    source->SetVolume(volume);
  }
}

void AudioController2D::PlayOneSound(std::string_view soundName, float volume) {
  if (AudioSource* source = Prepare(soundName, volume, "Warning. Free 2D audio source not found")) {
    // The source stays on the free list, but FirstIdle passes over it until the sound ends.
    source->Play();
  }
}

AudioSource* AudioController2D::Prepare(std::string_view soundName, float volume,
                                        std::string_view noneFreeMessage) {
  if (_isDisposed) {
    return nullptr;
  }
  const auto clip = _clips.find(soundName);
  if (clip == _clips.end()) {
    Log::Error("Warning. Audio clip {} - not found", soundName);
    return nullptr;
  }
  AudioSource* source = _sources.FirstIdle();
  // Each source is playing, handed out or destroyed. With 10 sources, an 11th sound at the same
  // moment is dropped.
  if (source == nullptr) {
    Log::Error(noneFreeMessage);
    return nullptr;
  }
  // A sounds volume of 0.5 and a request for 0.8 give 0.4.
  source->SetVolume(_getVolumeFunc() * volume);
  source->SetClip(clip->second);
  return source;
}

void AudioController3D::Initialization(std::function<float()> getVolumeFunc,
                                       SoundTemplates audioTemplates,
                                       int startSourceCountForSound) {
  _getVolumeFunc = std::move(getVolumeFunc);
  _audioTemplates = std::move(audioTemplates);
  _sources.Create("3D Audio sources", startSourceCountForSound);
}

Handle<AudioSource> AudioController3D::GetAudioSource(std::string_view soundName) {
  AudioSource* source = Prepare(soundName);
  if (source != nullptr) {
    _sources.HandOut(*source);
  }
  return source;
}

void AudioController3D::SetSoundsVolume(float volume) {
  for (AudioSource* source : _sources.HandedOut()) {
    // The clip's name is also the template's key, which leads back to the sound's own volume: 0.5
    // in the template under a new volume of 0.6 gives 0.3. A source whose clip has no template
    // keeps its volume.
    const auto found = _audioTemplates.find(source->Clip() ? source->Clip()->Name : "");
    if (found != _audioTemplates.end()) {
      source->SetVolume(found->second.Volume * volume);
    }
  }
}

void AudioController3D::PlayOneSound(std::string_view soundName, const Vec3& position) {
  if (AudioSource* source = Prepare(soundName)) {
    // Placed before it starts, so that the sound is heard from the right spot at once.
    source->Object().SetPosition(position);
    source->PlayOneShot(source->Clip());
  }
}

AudioSource* AudioController3D::Prepare(std::string_view soundName) {
  if (_isDisposed) {
    return nullptr;
  }
  const auto found = _audioTemplates.find(soundName);
  if (found == _audioTemplates.end()) {
    Log::Error("Warning. Audio 3D source for {} - not found", soundName);
    return nullptr;
  }
  const SoundTemplate& sound = found->second;
  AudioSource* idle = _sources.FirstIdle();
  // Growing means that a known sound is not refused for want of a source; the set keeps the added
  // one for later requests.
  AudioSource& source = idle ? *idle : _sources.Grow();
  source.SetVolume(sound.Volume * _getVolumeFunc());
  source.SetClip(sound.Clip);
  // A free source may still carry the settings of its last sound, so all of these are written on
  // each request.
  source.SetLoop(sound.Loop);
  source.SetPitch(sound.Pitch);
  source.SetSpatialBlend(1);
  source.SetRolloff(ERolloff::Logarithmic);
  source.SetDistances(sound.MinDistance, sound.MaxDistance);
  return &source;
}

}  // namespace ringfall::core
