/*
 * Decodes WAV files into 16-bit samples through SDL. Loading decodes the whole file once to check
 * it and to learn its format and length, then lets the samples go; ReadSamples decodes it again on
 * demand. Clips built in memory have no file and hand out a copy of what they hold.
 */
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
  // More than two channels are mixed down to two, while the rate stays the file's own.
  clip.Channels = std::min<int>(format.channels, 2);
  clip.SampleRate = format.freq;

  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(clip.Channels), format.freq) < 0) {
    return false;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size, not just the
  // result. With a multiplier of 2, 1000 bytes need 1000 samples, and the extra one covers a size
  // that does not divide evenly.
  clip.Samples.resize(size * conversion.len_mult / sizeof(int16_t) + 1);
  conversion.buf = reinterpret_cast<Uint8*>(clip.Samples.data());
  conversion.len = static_cast<int>(size);
  std::copy_n(bytes, size, conversion.buf);
  const bool converted = SDL_ConvertAudio(&conversion) == 0;
  // Trims the working space down to the bytes the conversion really produced.
  clip.Samples.resize(conversion.len_cvt / sizeof(int16_t));
  return converted;
}

std::vector<int16_t> ReadSamplesOf(const std::filesystem::path& file, AudioClip& clip) {
  if (!Decode(file, clip)) {
    throw std::runtime_error(
        fmt::format("Cannot read the sound {}: {}", file.string(), SDL_GetError()));
  }
  return std::move(clip.Samples);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->Name = file.stem().string();
  // A damaged file is reported now, not when it is first played.
  clip->FileSampleCount = ReadSamplesOf(file, *clip).size();
  clip->File = file;
  return clip;
}

std::vector<int16_t> AudioClip::ReadSamples() const {
  if (File.empty()) {
    return Samples;
  }
  // Decoding also writes the format, which this clip already has and cannot change in a const
  // method, so a temporary takes it.
  AudioClip format;
  return ReadSamplesOf(File, format);
}

float AudioClip::Seconds() const {
  // The count covers all channels, so 88200 stereo samples at 44100 last one second.
  return static_cast<float>(SampleCount()) / static_cast<float>(Channels * SampleRate);
}

}  // namespace kestrel
