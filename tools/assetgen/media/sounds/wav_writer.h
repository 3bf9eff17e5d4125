#pragma once

#include <filesystem>
#include <vector>

#include "assetgen/media/sounds/signal.h"

namespace assetgen {

// Writes 16-bit PCM. The channels are equally long; a sample outside -1..1 is an error.
void WriteWav(const std::filesystem::path& file, const std::vector<Signal>& channels);

}  // namespace assetgen
