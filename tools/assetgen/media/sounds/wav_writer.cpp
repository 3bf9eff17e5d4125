/*
 * Turns channels of float samples into a WAV file, building header and interleaved samples in
 * memory and touching the disk only once every sample has passed the range check.
 */
#include "assetgen/media/sounds/wav_writer.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

// Writes the lowest byte first, as WAV requires. Negative samples arrive as huge unsigned values
// whose low two bytes are still the right 16-bit pattern.
void Append(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes += static_cast<char>(value >> (8 * i));
  }
}

std::string Header(size_t channels, size_t frames) {
  const size_t frameSize = 2 * channels;
  std::string bytes = "RIFF";
  // This size leaves out the first 8 bytes of the 44-byte header.
  Append(bytes, 36 + frames * frameSize, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);
  Append(bytes, 1, 2);
  Append(bytes, channels, 2);
  Append(bytes, kSampleRate, 4);
  Append(bytes, kSampleRate * frameSize, 4);
  Append(bytes, frameSize, 2);
  Append(bytes, 16, 2);
  bytes += "data";
  Append(bytes, frames * frameSize, 4);
  return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<Signal>& channels) {
  const size_t frames = channels.front().Samples.size();
  std::string bytes = Header(channels.size(), frames);
  for (size_t i = 0; i < frames; ++i) {
    for (const Signal& channel : channels) {
      // Written as a negation so that NaN, for which every comparison is false, is refused too.
      if (!(std::abs(channel.Samples[i]) <= 1)) {
        throw std::runtime_error(file.string() + " would clip");
      }
      Append(bytes, static_cast<size_t>(std::lround(channel.Samples[i] * 32767)), 2);
    }
  }
  std::filesystem::create_directories(file.parent_path());
  // Flushing here makes a failed write show in the stream's state before it is tested.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("Cannot write " + file.string());
  }
}

}  // namespace assetgen
