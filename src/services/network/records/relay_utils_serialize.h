#pragma once

#include <cstdint>

// The fields that the bot records are packed from. A value that is out of range is clamped, so it
// never spills into its neighbour.
namespace ringfall::services::RelayUtilsSerialize {

inline constexpr uint32_t Mask14 = 16383;
inline constexpr int PlayerIdMaxValue = 16382;

inline constexpr float MinPoint = -600;
inline constexpr float MaxPoint = 600;
inline constexpr float FloatRange = MaxPoint - MinPoint;
inline constexpr int IntRange = 65536;
// A coordinate reads back less than this below what was written.
inline constexpr float MeasurementError = FloatRange / IntRange;

// A world coordinate in 16 bits; not-a-number counts as 0.
uint32_t ToInt16(float value);
// Two coordinates, x in the high half.
uint32_t ToInt32(float x, float y);
// Reads the low 16 bits.
float ToFloat(uint32_t value);

// A field of `bit` bits in which all ones stands for -1, and is written for any negative value.
uint32_t Serialize(int value, int bit, int lsh);
int Deserialize(uint32_t value, int bit, int rsh);

// The same, of 14 bits.
uint32_t SerializeID(int value, int lsh);
int DeserializeID(uint32_t value, int rsh);

}  // namespace ringfall::services::RelayUtilsSerialize
