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

  // Reads a WAV file, and names the clip after it. Throws, naming the file.
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

  float Seconds() const;

  std::string Name;
  int Channels = 1;  // One or two; only a clip with one can be placed in the world.
  int SampleRate = 44100;
  std::vector<int16_t> Samples;  // The channels alternate.
};

}  // namespace kestrel
