#include "kestrel/audio/audio_clip.h"

#include <SDL_audio.h>
#include <fmt/format.h>

#include <algorithm>

namespace kestrel {
namespace {

bool Decode(const std::filesystem::path& file, AudioClip& clip) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) {
    return false;
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
  clip.Channels = std::min<int>(format.channels, 2);
  clip.SampleRate = format.freq;

  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(clip.Channels), format.freq) < 0) {
    return false;
  }
  clip.Samples.resize(size * conversion.len_mult / sizeof(int16_t) + 1);
  conversion.buf = reinterpret_cast<Uint8*>(clip.Samples.data());
  conversion.len = static_cast<int>(size);
  std::copy_n(bytes, size, conversion.buf);
  const bool converted = SDL_ConvertAudio(&conversion) == 0;
  clip.Samples.resize(conversion.len_cvt / sizeof(int16_t));
  return converted;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->Name = file.stem().string();
  if (!Decode(file, *clip)) {
    throw std::runtime_error(
        fmt::format("Cannot read the sound {}: {}", file.string(), SDL_GetError()));
  }
  return clip;
}

float AudioClip::Seconds() const {
  return static_cast<float>(Samples.size()) / static_cast<float>(Channels * SampleRate);
}

}  // namespace kestrel
