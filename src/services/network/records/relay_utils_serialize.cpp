/*
 * Packs coordinates and small integers into fixed-width fields and unpacks them, limiting every
 * value before it is shifted into place.
 */
#include "services/network/records/relay_utils_serialize.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace ringfall::services::RelayUtilsSerialize {
namespace {

constexpr int kIdBits = std::bit_width(Mask14);

}  // namespace

uint32_t ToInt16(float value) {
  // 0 becomes 600 * 65536 / 1200 = 32768, and 600 would become 65536, one too many, so it is
  // clamped to 65535.
  const float steps = ((std::isnan(value) ? 0 : value) - MinPoint) * IntRange / FloatRange;
  return static_cast<uint32_t>(std::clamp<float>(steps, 0, IntRange - 1));
}

uint32_t ToInt32(float x, float y) {
  return ToInt16(x) << 16 | ToInt16(y);
}

float ToFloat(uint32_t value) {
  return static_cast<float>(value % IntRange) * FloatRange * (1.f / IntRange) + MinPoint;
}

uint32_t Serialize(int value, int bit, int lsh) {
  const uint32_t allOnes = (1u << bit) - 1;
  // All ones is taken by -1: in 14 bits, 16383 and anything above it read back as -1, so 16382 is
  // the last that survives.
  return (value < 0 ? allOnes : std::min<uint32_t>(value, allOnes)) << lsh;
}

int Deserialize(uint32_t value, int bit, int rsh) {
  const uint32_t allOnes = (1u << bit) - 1;
  const uint32_t field = value >> rsh & allOnes;
  return field == allOnes ? -1 : static_cast<int>(field);
}

uint32_t SerializeID(int value, int lsh) {
  return Serialize(value, kIdBits, lsh);
}

int DeserializeID(uint32_t value, int rsh) {
  return Deserialize(value, kIdBits, rsh);
}

}  // namespace ringfall::services::RelayUtilsSerialize
