/*
 * Packs bot records into short byte strings and rebuilds them. A Serialize shifts its fields into
 * 32-bit words for Pack, and the matching Deserialize takes them from the same shifts, so the two
 * must be changed together, on all clients at once. Positions, velocities and time stamps go
 * through shared helpers. Bytes of the wrong length give an empty result. The death record varies
 * in length, so it appends and reads its list of assists itself.
 */
#include "services/network/records/bot_records.h"

#include <array>
#include <cmath>

#include "services/network/records/relay_utils_serialize.h"

namespace ringfall::services {
namespace {

using namespace RelayUtilsSerialize;
using relay::Bytes;
using relay::ByteView;

// The count travels in six bits. Without this limit 64 assists would be sent as a count of 0, and
// the receiver's length check would refuse the record.
constexpr size_t kMaxAssists = 63;
// Seconds: the room's clock counts milliseconds in 32 bits.
constexpr double kClockWrap = 4294967.296;

// The low `bits` of a number or an enum, moved up by `shift`.
template <class T>
uint32_t Bits(T value, int bits, int shift) {
  // Cuts off what does not fit, without clamping: 1030 in ten bits becomes 6, and -1 in four bits
  // becomes 15. `bits` must stay below 32, since a shift by the full width is undefined.
  return (static_cast<uint32_t>(value) & ((1u << bits) - 1)) << shift;
}

template <class T = int>
T Field(uint32_t word, int bits, int shift) {
  // The inverse of Bits, except that the sign is lost: a four-bit field of 15 gives 15, never -1.
  return static_cast<T>(Bits(word >> shift, bits, 0));
}

// Writes the words; where the length ends in the middle of one, its low half.
Bytes Pack(size_t length, std::initializer_list<uint32_t> words) {
  Bytes bytes;
  bytes.reserve(length);
  relay::ByteWriter writer(bytes);
  for (const uint32_t word : words) {
    // With a length of 6 the first word finds six bytes free and goes whole, and the second finds
    // two and loses its upper half. The words must not outnumber the space, as the other branch
    // writes two bytes even when none are left.
    if (length - bytes.size() >= sizeof word) {
      writer.Write(word);
    } else {
      writer.Write(static_cast<uint16_t>(word));
    }
  }
  return bytes;
}

// Hands the words of a fixed-size record to `build`; a last half word comes sign-extended.
template <class Record, class Build>
std::optional<Record> Unpack(ByteView bytes, Build build) {
  // The exact match also keeps the reads below inside the buffer, provided that Length is a
  // multiple of four or two more than one.
  if (bytes.size() != Record::Length) {
    return std::nullopt;
  }
  relay::ByteReader reader(bytes);
  // Rounded up, so a Length of 18 gives five words, the last of them a half. `build` must take
  // exactly that many parameters.
  std::array<uint32_t, (Record::Length + 3) / 4> words;
  for (uint32_t& word : words) {
    // A half word of 0xFFFB becomes 0xFFFFFFFB, which a `build` that takes an int sees as -5.
    // Fields that are masked out of the low half come out the same either way.
    word = reader.Remaining() >= sizeof word ? reader.Read<uint32_t>()
                                             : static_cast<int16_t>(reader.Read<uint16_t>());
  }
  return std::apply(build, words);
}

// A position takes one word for x and y, and half of another for z.
uint32_t XAndY(const Vec3& position) {
  return ToInt32(position.x, position.y);
}
uint32_t ZAndId(const Vec3& position, int id) {
  // The z value takes the upper half, so a reader has to shift the word down by 16 before it calls
  // PositionOf.
  return ToInt16(position.z) << 16 | SerializeID(id, 0);
}
Vec3 PositionOf(uint32_t xAndY, uint32_t z) {
  // Relies on ToFloat using the low 16 bits alone: x is shifted down for it, while y, and at times
  // z, arrives with another value still in the upper half.
  return {ToFloat(xAndY >> 16), ToFloat(xAndY), ToFloat(z)};
}

// A velocity takes ten bits an axis.
constexpr float kVelocitySteps = 32;
constexpr int kVelocityBits = 10;
// This is 511 steps, so an axis reaches at most 511 / 32 = 15.96875 in either direction, and the
// limits are symmetric.
constexpr int kMaxVelocityStep = (1 << (kVelocityBits - 1)) - 1;

uint32_t VelocityWord(const Vec3& velocity) {
  uint32_t word = 0;
  for (const float axis : {velocity.x, velocity.y, velocity.z}) {
    // NaN compares false with both bounds and would pass through the clamp, and its conversion to
    // int is undefined. An infinity needs no such care, as it clamps to the limit.
    const float steps = std::isnan(axis) ? 0 : std::round(axis * kVelocitySteps);
    const auto step =
        static_cast<int>(std::clamp<float>(steps, -kMaxVelocityStep, kMaxVelocityStep));
    // Each turn pushes the earlier axes up, which leaves x in bits 20 to 29, y in 10 to 19 and z
    // in 0 to 9. An axis of -1 is -32 steps and is stored as 992.
    word = word << kVelocityBits | Bits(step, kVelocityBits, 0);
  }
  return word;
}

Vec3 VelocityOf(uint32_t word) {
  // Moves the field to the top of the word and back down with an arithmetic shift, which copies
  // its sign: 992 becomes -32 and then -1.
  const auto axis = [word](int shift) {
    // Sign-extended from its top bit.
    const auto step =
        static_cast<int32_t>(Bits(word >> shift, kVelocityBits, 0) << (32 - kVelocityBits)) >>
        (32 - kVelocityBits);
    return static_cast<float>(step) / kVelocitySteps;
  };
  return {axis(2 * kVelocityBits), axis(kVelocityBits), axis(0)};
}

// In milliseconds; unsigned arithmetic wraps as the clock does.
uint32_t StampWord(double stamp) {
  // Taking the remainder first keeps the product within the range of llround. One second past the
  // wrap gives 1000. The remainder keeps the sign, so -0.5 gives -500, which converts to
  // 4294966796, half a second before the wrap.
  return std::isfinite(stamp)
             ? static_cast<uint32_t>(std::llround(std::fmod(stamp, kClockWrap) * 1000))
             : 0u;
}

size_t DieLength(size_t assists) {
  // Two assists share a word and an odd one takes a whole word, so three add 4 * (4 / 2) = 8
  // bytes, as many as four do.
  return RelayDieBotData::BaseLength + 4 * ((assists + 1) / 2);
}

}  // namespace

Bytes RelayAiAimBotData::Serialize() const {
  // The layout leaves 14 bits for each id, from 18 up and from 4 to 17, above the four bits of the
  // state.
  return Pack(Length,
              {SerializeID(Id, 18) | SerializeID(TargetCharacterId, 4) | Bits(AiState, 4, 0)});
}

std::optional<RelayAiAimBotData> RelayAiAimBotData::Deserialize(ByteView bytes) {
  return Unpack<RelayAiAimBotData>(bytes, [](uint32_t word) {
    return RelayAiAimBotData{DeserializeID(word, 18), DeserializeID(word, 4),
                             Field<game::EBotAiState>(word, 4, 0)};
  });
}

Bytes RelayUpdateBotData::Serialize() const {
  return Pack(Length, {XAndY(Position), ZAndId(Position, Id), StampWord(Stamp),
                       VelocityWord(Velocity), Bits(Hp, 16, 0)});
}

std::optional<RelayUpdateBotData> RelayUpdateBotData::Deserialize(ByteView bytes) {
  // The stamp comes back in whole milliseconds and below the clock's wrap, even if the sender's
  // own value lay beyond it.
  return Unpack<RelayUpdateBotData>(
      bytes, [](uint32_t xAndY, uint32_t zAndId, uint32_t stamp, uint32_t velocity, int hp) {
        return RelayUpdateBotData{DeserializeID(zAndId, 0), hp, PositionOf(xAndY, zAndId >> 16),
                                  stamp / 1000.0, VelocityOf(velocity)};
      });
}

Bytes RelayAiMoveBotData::Serialize() const {
  return Pack(Length, {XAndY(TargetPosition), ZAndId(TargetPosition, Id), Bits(AiState, 16, 0)});
}

std::optional<RelayAiMoveBotData> RelayAiMoveBotData::Deserialize(ByteView bytes) {
  return Unpack<RelayAiMoveBotData>(bytes, [](uint32_t xAndY, uint32_t zAndId, int state) {
    // The state has the last word to itself, so it is taken without a mask.
    return RelayAiMoveBotData{DeserializeID(zAndId, 0), PositionOf(xAndY, zAndId >> 16),
                              static_cast<game::EBotAiState>(state)};
  });
}

Bytes RelayAirdropBotData::Serialize() const {
  // The two z values share the third word, the start's in the upper half and the finish's in the
  // lower.
  return Pack(Length, {XAndY(StartPosition), XAndY(FinishPosition),
                       ToInt32(StartPosition.z, FinishPosition.z), SerializeID(Id, 0)});
}

std::optional<RelayAirdropBotData> RelayAirdropBotData::Deserialize(ByteView bytes) {
  return Unpack<RelayAirdropBotData>(
      bytes, [](uint32_t start, uint32_t finish, uint32_t bothZ, uint32_t id) {
        return RelayAirdropBotData{DeserializeID(id, 0), PositionOf(start, bothZ >> 16),
                                   PositionOf(finish, bothZ)};
      });
}

Bytes RelayBoolBotData::Serialize() const {
  // The flag takes bit 0 and the id starts right above it: an id field of 5 with a true flag makes
  // 5 << 1 | 1 = 11.
  return Pack(Length, {SerializeID(Id, 1) | Bits(Boolean, 1, 0)});
}

std::optional<RelayBoolBotData> RelayBoolBotData::Deserialize(ByteView bytes) {
  return Unpack<RelayBoolBotData>(bytes, [](uint32_t word) {
    return RelayBoolBotData{DeserializeID(word, 1), Field<bool>(word, 1, 0)};
  });
}

Bytes RelayDieBotData::Serialize() const {
  const size_t count = std::min(AssistsId.size(), kMaxAssists);
  const uint32_t who = SerializeID(Id, 18) | SerializeID(KillerId, 4) | Bits(HitType, 4, 0);
  // From the top: the shot time flag in bit 22, the weapon type from 17, the damage type from 12,
  // the weapon id from 6 and the count from 0. The fields touch, so widening one means moving
  // those above it.
  const uint32_t how = RelayUtilsSerialize::Serialize(static_cast<int>(WeaponType), 5, 17) |
                       RelayUtilsSerialize::Serialize(static_cast<int>(DamageType), 5, 12) |
                       RelayUtilsSerialize::Serialize(WeaponId, 6, 6) | Bits(count, 6, 0) |
                       Bits(ShotTime.has_value(), 1, 22);
  // Pack is given the full length so that it reserves space for the assists too, though it writes
  // just these three words. A missing shot time is sent as 0, which is also a valid time, hence
  // the separate flag.
  Bytes bytes = Pack(DieLength(count), {who, how, StampWord(ShotTime.value_or(0))});
  relay::ByteWriter writer(bytes);
  for (size_t i = 0; i < count; i += 2) {
    // An odd last assist gets an empty upper half as filler.
    const uint32_t high = i + 1 < count ? SerializeID(AssistsId[i + 1], 16) : 0;
    writer.Write(high | SerializeID(AssistsId[i], 0));
  }
  return bytes;
}

std::optional<RelayDieBotData> RelayDieBotData::Deserialize(ByteView bytes) {
  // The count sits in the second word, so the fixed part has to be there before the full length
  // can be worked out.
  if (bytes.size() < BaseLength) {
    return std::nullopt;
  }
  relay::ByteReader reader(bytes);
  const auto who = reader.Read<uint32_t>();
  const auto how = reader.Read<uint32_t>();
  const auto shot = reader.Read<uint32_t>();
  const auto count = Field<size_t>(how, 6, 0);
  // Refuses a count that disagrees with the bytes received, so the loop below takes exactly the
  // words that the count calls for.
  if (bytes.size() != DieLength(count)) {
    return std::nullopt;
  }
  RelayDieBotData record{
      DeserializeID(who, 18),
      DeserializeID(who, 4),
      Field<game::EHitType>(who, 4, 0),
      static_cast<game::EWeaponType>(RelayUtilsSerialize::Deserialize(how, 5, 17)),
      static_cast<game::EDamageType>(RelayUtilsSerialize::Deserialize(how, 5, 12)),
      RelayUtilsSerialize::Deserialize(how, 6, 6)};
  if (Field<bool>(how, 1, 22)) {
    record.ShotTime = shot / 1000.0;
  }
  while (reader.Remaining() > 0) {
    const auto pair = reader.Read<uint32_t>();
    record.AssistsId.push_back(DeserializeID(pair, 0));
    record.AssistsId.push_back(DeserializeID(pair, 16));
  }
  // Drops the filler of an odd count: three assists arrive in two words, which give four ids, and
  // the last one goes.
  record.AssistsId.resize(count);
  return record;
}

Bytes RelaySpawnBotData::Serialize() const {
  // These are the same three words that open the update record, in the same order.
  return Pack(Length, {XAndY(Position), ZAndId(Position, Id), StampWord(Stamp)});
}

std::optional<RelaySpawnBotData> RelaySpawnBotData::Deserialize(ByteView bytes) {
  return Unpack<RelaySpawnBotData>(bytes, [](uint32_t xAndY, uint32_t zAndId, uint32_t stamp) {
    return RelaySpawnBotData{DeserializeID(zAndId, 0), PositionOf(xAndY, zAndId >> 16),
                             stamp / 1000.0};
  });
}

Bytes RelayStartBotData::Serialize() const {
  // Kills has room for 0 to 1023 and the weapon id for 0 to 255; Bits drops whatever lies above.
  const uint32_t target =
      SerializeID(TargetCharacterId, 18) | Bits(Kills, 10, 8) | Bits(WeaponId, 8, 0);
  const uint32_t self = SerializeID(Id, 18) | Bits(Deaths, 10, 8) | Bits(AimMoveState, 4, 4) |
                        Bits(AimAimState, 4, 0);
  const uint32_t tail = SerializeID(Assits, 2) | Bits(ShotAvailable, 1, 0);
  return Pack(Length, {target, self, XAndY(TargetPosition), XAndY(Position),
                       ToInt32(TargetPosition.z, Position.z), tail});
}

std::optional<RelayStartBotData> RelayStartBotData::Deserialize(ByteView bytes) {
  const auto build = [](uint32_t target, uint32_t self, uint32_t goal, uint32_t place,
                        uint32_t bothZ, uint32_t tail) {
    // The fields are named here because their order differs from that of the words. In `bothZ` the
    // target's z is the upper half and the bot's own the lower.
    return RelayStartBotData{.Id = DeserializeID(self, 18),
                             .Kills = Field(target, 10, 8),
                             .Deaths = Field(self, 10, 8),
                             .Assits = DeserializeID(tail, 2),
                             .ShotAvailable = Field<bool>(tail, 1, 0),
                             .TargetCharacterId = DeserializeID(target, 18),
                             .WeaponId = Field(target, 8, 0),
                             .Position = PositionOf(place, bothZ),
                             .TargetPosition = PositionOf(goal, bothZ >> 16),
                             .AimMoveState = Field<game::EBotAiState>(self, 4, 4),
                             .AimAimState = Field<game::EBotAiState>(self, 4, 0)};
  };
  return Unpack<RelayStartBotData>(bytes, build);
}

Bytes RelayStatBotData::Serialize() const {
  // The three counters are packed with SerializeID, so they are bound to the same range as an id.
  return Pack(Length, {SerializeID(Id, 16) | SerializeID(Assists, 0),
                       SerializeID(Kills, 16) | SerializeID(Deaths, 0)});
}

std::optional<RelayStatBotData> RelayStatBotData::Deserialize(ByteView bytes) {
  return Unpack<RelayStatBotData>(bytes, [](uint32_t idAndAssists, uint32_t killsAndDeaths) {
    // The values go in by position: assists come last here, although they travel beside the id in
    // the first word.
    return RelayStatBotData{DeserializeID(idAndAssists, 16), DeserializeID(killsAndDeaths, 16),
                            DeserializeID(killsAndDeaths, 0), DeserializeID(idAndAssists, 0)};
  });
}

Bytes RelayWeaponBotData::Serialize() const {
  // Bits 6 to 13 lie unused between the weapon id and the bot's id, and the reader expects the
  // same gap.
  return Pack(Length, {SerializeID(Id, 14) | RelayUtilsSerialize::Serialize(WeaponId, 6, 0)});
}

std::optional<RelayWeaponBotData> RelayWeaponBotData::Deserialize(ByteView bytes) {
  return Unpack<RelayWeaponBotData>(bytes, [](uint32_t word) {
    return RelayWeaponBotData{DeserializeID(word, 14),
                              RelayUtilsSerialize::Deserialize(word, 6, 0)};
  });
}

}  // namespace ringfall::services
