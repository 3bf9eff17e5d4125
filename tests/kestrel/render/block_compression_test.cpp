/*
 * Compresses small pictures into 4x4 blocks, decodes them again with a decoder of its own and
 * measures the largest error in any channel. Unpack and Shown follow the block format
 * independently of the compressor, so a mistake there shows up as an error and is not cancelled
 * out. Halving a picture is checked on its own.
 */
#include "kestrel/render/block_compression.h"

#include <gtest/gtest.h>

#include <array>

namespace kestrel {
namespace {

glm::ivec3 Unpack(uint16_t packed) {
  const int r = packed >> 11;
  // Repeating the top bits in the low ones stretches the range fully: 31 becomes 248 | 7 = 255,
  // and 0 stays 0.
  const int g = packed >> 5 & 63;
  const int b = packed & 31;
  return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

// What a driver shows of the pixel (x, y) of the compressed picture; alpha 0 for transparent.
glm::ivec4 Shown(const std::vector<uint8_t>& blocks, int width, int x, int y) {
  // Blocks run row by row, with the width rounded up: at width 6 there are 2 to a row, so pixel
  // (5, 4) is in block 1 * 2 + 1 = 3.
  const size_t index = static_cast<size_t>(y / 4) * ((width + 3) / 4) + x / 4;
  const uint8_t* block = &blocks.at(index * kBytesPerBlock);
  const auto first = static_cast<uint16_t>(block[0] | block[1] << 8);
  const auto second = static_cast<uint16_t>(block[2] | block[3] << 8);
  const uint32_t choices = block[4] | block[5] << 8 | block[6] << 16 | uint32_t{block[7]} << 24;
  const int choice = static_cast<int>(choices >> (2 * ((y % 4) * 4 + x % 4)) & 3);
  const glm::ivec3 a = Unpack(first);
  const glm::ivec3 b = Unpack(second);
  // The order of the two colours picks the mode: unless the first is larger, choice 3 means
  // transparent.
  if (first <= second) {
    const std::array<glm::ivec4, 4> mixes{glm::ivec4(a, 255), glm::ivec4(b, 255),
                                          glm::ivec4((a + b) / 2, 255), glm::ivec4(0)};
    return mixes[choice];
  }
  const std::array<glm::ivec3, 4> mixes{a, b, (2 * a + b) / 3, (a + 2 * b) / 3};
  return {mixes[choice], 255};
}

int WorstError(const Picture& picture) {
  const std::vector<uint8_t> blocks = CompressBlocks(picture);
  int worst = 0;
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      // Opaque is expected everywhere, so a pixel shown as transparent counts as an error of 255.
      const glm::ivec4 apart = glm::abs(Shown(blocks, picture.Width, x, y) -
                                        glm::ivec4(glm::ivec3(picture.At(x, y)), 255));
      worst = std::max({worst, apart.r, apart.g, apart.b, apart.a});
    }
  }
  return worst;
}

TEST(BlockCompression, KeepsFlatColoursGradientsAndEdgesCloseAndNeverTransparent) {
  Picture flat(8, 8, Rgba8(255, 0, 255, 255));
  EXPECT_EQ(WorstError(flat), 0);
  EXPECT_EQ(CompressBlocks(flat).size(), 4 * kBytesPerBlock);

  // A ground's gentle shading, across the block edges too.
  Picture shaded(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      shaded.At(x, y) = Rgba8(90 + 2 * x, 160 + y, 60 + x + y, 255);
    }
  }
  EXPECT_LE(WorstError(shaded), 6);

  // Two colours in a block, as along a road's edge; sides not a multiple of 4 are padded.
  Picture edge(6, 5, Rgba8(120, 200, 80, 255));
  for (int y = 0; y < 5; ++y) {
    edge.At(0, y) = edge.At(1, y) = Rgba8(128, 128, 128, 255);
  }
  EXPECT_EQ(CompressBlocks(edge).size(), 4 * kBytesPerBlock);
  // Grey 128 has no exact 5-bit form; the nearest is 16, shown as 132, hence 4.
  EXPECT_LE(WorstError(edge), 4);
}

TEST(BlockCompression, HalvingAveragesFourPixelsDownToOne) {
  Picture picture(4, 2, Rgba8(0, 0, 0, 255));
  picture.At(0, 0) = Rgba8(200, 100, 40, 255);
  const Picture halved = HalvedPicture(picture);
  ASSERT_EQ(halved.Width, 2);
  ASSERT_EQ(halved.Height, 1);
  // One bright pixel among three black ones leaves a quarter: 200 / 4 = 50.
  EXPECT_EQ(halved.At(0, 0), Rgba8(50, 25, 10, 255));
  EXPECT_EQ(halved.At(1, 0), Rgba8(0, 0, 0, 255));

  // From 2x1 to 1x1, and then 1x1 again: a side never shrinks to 0.
  const Picture last = HalvedPicture(HalvedPicture(halved));
  EXPECT_EQ(last.Width, 1);
  EXPECT_EQ(last.Height, 1);
}

}  // namespace
}  // namespace kestrel
