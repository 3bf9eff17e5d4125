/*
 * Plays clips through OpenAL: a voice is an OpenAL source, and a clip's samples are uploaded to a
 * buffer on its first start and shared by later ones. Start hands the source's name to the caller,
 * who passes it to Adjust while it plays and to Stop at the end. Calls that begin with al act on
 * the process's current context, so the public methods that use them switch to this card's context
 * first, and Upload relies on Start having done so.
 */
#include "kestrel/audio/sound_card.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace kestrel {

SoundCard::SoundCard(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
  MakeCurrent();
  // With the library's own distance fading off, a voice's position gives only its direction, and
  // its loudness comes from the mix's gain.
  alDistanceModel(AL_NONE);
}

// Takes over the device: it is closed here when no context can be made, and by the destructor
// otherwise.
std::unique_ptr<SoundCard> SoundCard::Open(ALCdevice* device, const int* attributes) {
  if (!device) {
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<SoundCard>(new SoundCard(device, context));
}

std::unique_ptr<SoundCard> SoundCard::OpenSpeakers() {
  // The limiter keeps a firefight from clipping.
  const int attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundCard> SoundCard::OpenLoopback() {
  const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            kLoopbackRate,
                            0};
  return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundCard::~SoundCard() {
  // A context has to stop being current before it is destroyed, and a device closes only once its
  // contexts are gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

SoundCard::Voice SoundCard::Start(const std::shared_ptr<const AudioClip>& clip, float fromSeconds,
                                  const VoiceMix& mix) {
  MakeCurrent();
  Voice voice = kNoVoice;
  alGenSources(1, &voice);
  // When no source is free, alGenSources leaves the voice as it was, still kNoVoice.
  if (voice != kNoVoice) {
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(Upload(clip)));
    alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
    Adjust(voice, mix);
    alSourcePlay(voice);
  }
  return voice;
}

void SoundCard::Adjust(Voice voice, const VoiceMix& mix) {
  MakeCurrent();
  alSourcef(voice, AL_GAIN, mix.Gain);
  alSourcef(voice, AL_PITCH, mix.Pitch);
  alSourcei(voice, AL_LOOPING, mix.Loop);
  // The library's listener faces -z. The radius makes a short direction less one-sided.
  alSource3f(voice, AL_POSITION, mix.Direction.x, mix.Direction.y, -mix.Direction.z);
  alSourcef(voice, AL_SOURCE_RADIUS, 0.7f);
}

void SoundCard::Stop(Voice voice) {
  MakeCurrent();
  // Deleting a source that is still playing also stops it.
  alDeleteSources(1, &voice);
}

void SoundCard::SetPaused(bool paused) {
  if (paused) {
    alcDevicePauseSOFT(_device);
  } else {
    alcDeviceResumeSOFT(_device);
  }
}

void SoundCard::DropUnusedClips() {
  MakeCurrent();
  std::erase_if(_buffers, [](const auto& entry) {
    if (entry.first.expired()) {
      alDeleteBuffers(1, &entry.second);
    }
    return entry.first.expired();
  });
}

std::vector<glm::vec2> SoundCard::Record(float seconds) {
  // One element holds a left and a right sample, so half a second gives 16000 elements.
  std::vector<glm::vec2> samples(static_cast<size_t>(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

// The library has one current context for the process, and each engine has its own card.
void SoundCard::MakeCurrent() const {
  if (alcGetCurrentContext() != _context) {
    alcMakeContextCurrent(_context);
  }
}

unsigned SoundCard::Upload(const std::shared_ptr<const AudioClip>& clip) {
  // The key is weak, so the map keeps no clip alive, and comparing by owner keeps its order valid
  // after a clip has expired.
  const auto [entry, isNew] = _buffers.try_emplace(clip);
  if (isNew) {
    alGenBuffers(1, &entry->second);
    const std::vector<int16_t> read =
        clip->File.empty() ? std::vector<int16_t>() : clip->ReadSamples();
    const std::vector<int16_t>& samples = clip->File.empty() ? clip->Samples : read;
    // The library copies the samples during this call, so the vector read from a file may go away
    // afterwards. The size is in bytes.
    alBufferData(entry->second, clip->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip->SampleRate);
  }
  return entry->second;
}

}  // namespace kestrel
