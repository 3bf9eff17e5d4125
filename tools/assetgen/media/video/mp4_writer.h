#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "assetgen/media/sounds/music.h"

namespace assetgen {

struct Film {
  int Width = 0;
  int Height = 0;
  int FramesPerSecond = 0;
  float Seconds = 0;
  // The RGBA picture at a time in seconds, top row first.
  std::function<std::vector<uint8_t>(float)> Picture;
  Stereo Sound;
};

// Writes H.264 and AAC.
void WriteMp4(const std::filesystem::path& file, const Film& film);

}  // namespace assetgen
