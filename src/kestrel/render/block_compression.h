#pragma once

#include <cstdint>
#include <vector>

#include "kestrel/render/picture.h"

namespace kestrel {

// Opaque pictures in eight times less memory: each block of 4×4 pixels becomes two 16-bit colours
// and a 2-bit choice for each pixel among them and two mixes of them (the S3TC DXT1 layout).
// Blocks are in rows, top first; sides that are not multiples of 4 are padded with the edge pixels.
std::vector<uint8_t> CompressBlocks(const Picture& opaque);
constexpr size_t kBytesPerBlock = 8;

// A picture with both sides halved (but at least 1), each pixel the mean of the ones it replaces:
// the next smaller level of a mipmap.
Picture HalvedPicture(const Picture& picture);

}  // namespace kestrel
