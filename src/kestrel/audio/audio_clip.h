#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kestrel {

// Decoded sound. Never changed once it has been played.
struct AudioClip {
  static constexpr std::array kExtensions{".wav"};

  // Reads a WAV file, and names the clip after it. It holds no samples: the file is read again when
  // the sound card first needs them, and then only the card keeps them. Throws, naming the file.
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

  float Seconds() const;
  // Of all channels together, held or not.
  size_t SampleCount() const { return File.empty() ? Samples.size() : FileSampleCount; }
  // The held samples, or those read from the file again. Throws, naming the file.
  std::vector<int16_t> ReadSamples() const;

  std::string Name;
  int Channels = 1;  // One or two; only a clip with one can be placed in the world.
  int SampleRate = 44100;
  std::vector<int16_t> Samples;  // The channels alternate. Empty for a clip read from a file.
  std::filesystem::path File;
  size_t FileSampleCount = 0;
};

}  // namespace kestrel
