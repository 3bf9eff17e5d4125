/*
 * Turns opaque pictures into DXT1 blocks and halves pictures for a mipmap. For each block,
 * CompressBlocks has ReadBlock copy out 16 colours and WriteBlock encode them: Ends finds two
 * extreme colours, Pack565 shortens them, and each pixel then takes the nearest of four palette
 * entries. Blocks don't depend on each other, and nothing is kept between calls.
 */
#include "kestrel/render/block_compression.h"

#include <algorithm>
#include <array>

namespace kestrel {
namespace {

using Block = std::array<glm::ivec3, 16>;

constexpr int kPowerRounds = 8;

uint16_t Pack565(const glm::ivec3& colour) {
  // Adding 127 rounds to the nearest step: 128 in 5 bits is (3968 + 127) / 255 = 16.
  const auto scale = [](int value, int most) { return (value * most + 127) / 255; };
  return static_cast<uint16_t>(scale(colour.r, 31) << 11 | scale(colour.g, 63) << 5 |
                               scale(colour.b, 31));
}

glm::ivec3 Unpack565(uint16_t packed) {
  const int r = packed >> 11;
  const int g = packed >> 5 & 63;
  const int b = packed & 31;
  // Repeating the top bits in the empty low ones stretches the range to both ends: 31 becomes 248
  // | 7 = 255.
  return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

Block ReadBlock(const Picture& picture, int left, int top) {
  Block block;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Past the right or bottom side the last pixel repeats: at width 5, the second block reads
      // column 4 four times.
      const Rgba8& pixel =
          picture.At(std::min(left + x, picture.Width - 1), std::min(top + y, picture.Height - 1));
      block[y * 4 + x] = glm::ivec3(pixel);
    }
  }
  return block;
}

int SquaredDistance(const glm::ivec3& a, const glm::ivec3& b) {
  const glm::ivec3 apart = a - b;
  return apart.r * apart.r + apart.g * apart.g + apart.b * apart.b;
}

// The two ends lie on the line along which the block's colours spread most (found by a few rounds
// of power iteration), at the outermost colours.
std::pair<glm::ivec3, glm::ivec3> Ends(const Block& block) {
  glm::vec3 mean(0);
  for (const glm::ivec3& colour : block) {
    mean += glm::vec3(colour);
  }
  mean /= static_cast<float>(block.size());
  glm::mat3 spread(0);
  glm::vec3 low(255);
  glm::vec3 high(0);
  for (const glm::ivec3& colour : block) {
    const glm::vec3 offset = glm::vec3(colour) - mean;
    spread += glm::outerProduct(offset, offset);
    low = glm::min(low, glm::vec3(colour));
    high = glm::max(high, glm::vec3(colour));
  }
  // The diagonal of the colours' bounding box starts the iteration. It is zero when all 16 are
  // equal, and the loop is then skipped.
  glm::vec3 axis = high - low;
  for (int round = 0; round < kPowerRounds && glm::dot(axis, axis) > 0; ++round) {
    axis = glm::normalize(spread * axis);
  }
  // The negated test also catches NaN, which comes from normalizing a zero vector. Both ends are
  // then the rounded mean.
  if (!(glm::dot(axis, axis) > 0)) {
    return {glm::ivec3(mean + 0.5f), glm::ivec3(mean + 0.5f)};
  }
  float nearest = 0;
  float farthest = 0;
  for (const glm::ivec3& colour : block) {
    const float along = glm::dot(glm::vec3(colour) - mean, axis);
    nearest = std::min(nearest, along);
    farthest = std::max(farthest, along);
  }
  const auto at = [&](float along) {
    return glm::ivec3(glm::clamp(mean + axis * along, 0.0f, 255.0f) + 0.5f);
  };
  return {at(farthest), at(nearest)};
}

void WriteBlock(const Block& block, uint8_t* out) {
  const auto [one, other] = Ends(block);
  uint16_t first = Pack565(one);
  uint16_t second = Pack565(other);
  // The first must be the greater, or the fourth choice would mean transparent.
  if (first < second) {
    std::swap(first, second);
  }
  // Pixels are matched against the colours as a decoder will see them, after the loss of bits, not
  // against the exact ends.
  const glm::ivec3 a = Unpack565(first);
  const glm::ivec3 b = Unpack565(second);
  const std::array<glm::ivec3, 4> palette{a, b, (2 * a + b) / 3, (a + 2 * b) / 3};
  uint32_t choices = 0;
  // With equal ends every choice stays 0, the first colour, since choice 3 would then be
  // transparent.
  if (first != second) {
    for (size_t i = 0; i < block.size(); ++i) {
      const auto nearest = std::ranges::min_element(
          palette, {}, [&](const glm::ivec3& entry) { return SquaredDistance(entry, block[i]); });
      // Pixel i owns bits 2i and 2i + 1, so pixel 5 sits at bits 10 and 11.
      choices |= static_cast<uint32_t>(nearest - palette.begin()) << (2 * i);
    }
  }
  const std::array<uint8_t, kBytesPerBlock> bytes{
      static_cast<uint8_t>(first),         static_cast<uint8_t>(first >> 8),
      static_cast<uint8_t>(second),        static_cast<uint8_t>(second >> 8),
      static_cast<uint8_t>(choices),       static_cast<uint8_t>(choices >> 8),
      static_cast<uint8_t>(choices >> 16), static_cast<uint8_t>(choices >> 24)};
  std::ranges::copy(bytes, out);
}

}  // namespace

std::vector<uint8_t> CompressBlocks(const Picture& opaque) {
  // Rounds up, so that 5 pixels take 2 blocks.
  const int across = (opaque.Width + 3) / 4;
  const int down = (opaque.Height + 3) / 4;
  std::vector<uint8_t> blocks(static_cast<size_t>(across) * down * kBytesPerBlock);
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      const size_t index = static_cast<size_t>(row) * across + column;
      WriteBlock(ReadBlock(opaque, column * 4, row * 4), &blocks[index * kBytesPerBlock]);
    }
  }
  return blocks;
}

Picture HalvedPicture(const Picture& picture) {
  Picture halved(std::max(1, picture.Width / 2), std::max(1, picture.Height / 2));
  for (int y = 0; y < halved.Height; ++y) {
    for (int x = 0; x < halved.Width; ++x) {
      glm::ivec4 sum(0);
      // The clamp matters only for a side of 1, whose pixel is read twice. A longer odd side
      // leaves out its last row or column: width 5 becomes 2, made from columns 0 to 3.
      for (const auto& [dx, dy] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        sum += glm::ivec4(picture.At(std::min(2 * x + dx, picture.Width - 1),
                                     std::min(2 * y + dy, picture.Height - 1)));
      }
      halved.At(x, y) = Rgba8((sum + 2) / 4);
    }
  }
  return halved;
}

}  // namespace kestrel
