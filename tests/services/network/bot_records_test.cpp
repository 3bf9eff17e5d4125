/*
 * These tests pin the exact bytes of the bot records, then check how values are rounded, clamped
 * or replaced when they do not fit their bits. Each layout case goes through ExpectBytes, which
 * serializes a record, reads it back and serializes it again. The later tests go through the
 * helpers that wrap records as network values, singly or in lists.
 */
#include <gtest/gtest.h>

#include <limits>

#include "services/network/records/record_values.h"
#include "services/network/records/relay_utils_serialize.h"

namespace ringfall::services {
namespace {

using game::EBotAiState;

const Vec3 kPlace{10, 0, -0.01f};

template <class Record>
std::string HexOf(const Record& record) {
  return fmt::format("{:02X}", fmt::join(record.Serialize(), ""));
}

// Also that it reads back as something that gives the same bytes, and only at its own length.
template <class Record>
void ExpectBytes(const Record& record, const std::string& hex) {
  // Names the record by its code in a failure, since all the cases share these checks.
  SCOPED_TRACE(static_cast<char>(Record::kCode));
  EXPECT_EQ(HexOf(record), hex);
  relay::Bytes bytes = record.Serialize();
  EXPECT_EQ(HexOf(Record::Deserialize(bytes).value()), hex);
  EXPECT_FALSE(Record::Deserialize(relay::ByteView(bytes).first(bytes.size() - 4)));
  bytes.resize(bytes.size() + 4);
  EXPECT_FALSE(Record::Deserialize(bytes));
}

TEST(BotRecordsTest, EveryRecordHasItsLayout) {
  // Two 14-bit ids and a 4-bit state fill 32 bits: 1234, then fourteen ones for -1, then 5.
  ExpectBytes(RelayAiAimBotData{1234, -1, EBotAiState{5}}, "134BFFF5");
  // The stamp in milliseconds, which wrap with the room's clock.
  // Then the velocity, ten bits an axis in 32nds of a metre a second.
  ExpectBytes(RelayUpdateBotData{1234, -2, kPlace, 12.345, {5, -0.5f, -20}},
              "822280007FFF04D2000030390A0FC201FFFE");
  // 4294967.296 s is 2^32 ms, so one millisecond more gives stamp 1.
  ExpectBytes(RelayUpdateBotData{1234, -2, kPlace, 4294967.296 + 0.001},
              "822280007FFF04D20000000100000000FFFE");
  ExpectBytes(RelayAiMoveBotData{1234, kPlace, EBotAiState{2}}, "822280007FFF04D20002");
  // The two vectors are interleaved: x and y of the place, x and y of the second vector, then both
  // z. In it -600 becomes 0000 and 300 becomes C000.
  ExpectBytes(RelayAirdropBotData{1234, kPlace, {-600, 300, 0}}, "822280000000C0007FFF800004D2");
  ExpectBytes(RelayBoolBotData{-1, true}, "00007FFF");
  // The assisting ids go two to a word, the first in the low half: 7 and 8 give 00080007, and 9 is
  // left alone in 00000009.
  ExpectBytes(RelayDieBotData{1234, -1, game::EHitType{1}, game::EWeaponType{6}, {}, -1, {7, 8, 9}},
              "134BFFF1000C0FC3000000000008000700000009");
  // The last word is there even without a shot time, so only the flag in the next case tells a
  // time of zero from none.
  ExpectBytes(RelayDieBotData{.DamageType = game::EDamageType{2}}, "000000000000200000000000");
  // A killing bullet's shot time follows, in milliseconds, flagged above the count.
  ExpectBytes(RelayDieBotData{.ShotTime = 12.345}, "000000000040000000003039");
  ExpectBytes(RelaySpawnBotData{1234, kPlace, 12.345}, "822280007FFF04D200003039");
  ExpectBytes(
      RelayStartBotData{1001, 3, 2, 1, true, -1, 4, kPlace, {}, EBotAiState{2}, EBotAiState{5}},
      "FFFC03040FA40225800080008222800080007FFF0005");
  // 16382 is the largest value that 14 bits can hold here, as 16383, 3FFF, means -1.
  ExpectBytes(RelayStatBotData{1234, 16382, -1, 3}, "04D200033FFE3FFF");
  ExpectBytes(RelayWeaponBotData{5000, -1}, "04E2003F");
}

TEST(BotRecordsTest, CoordinatesReadBackAsTheLowerEdgeOfTheirStep) {
  constexpr float kTop = 599.981689453125f;
  // A step is 1200 / 65536 = 0.018310546875. 10 is 546.13 steps, cut to 546, which reads back as
  // 9.99755859375; -0.01 goes down to step -1, not to 0. 599.99994 is the float just below 600:
  // adding 600 to it in float rounds to 1200, which would be one step too many for 16 bits.
  const std::pair<float, float> cases[] = {{10, 9.99755859375f},
                                           {-0.01f, -0.018310546875f},
                                           {-600, -600},
                                           {0, 0},
                                           {599.99f, kTop},
                                           {599.99994f, kTop},
                                           {1e30f, kTop},
                                           {-1e30f, -600},
                                           {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& [written, read] : cases) {
    EXPECT_EQ(RelayUtilsSerialize::ToFloat(RelayUtilsSerialize::ToInt16(written)), read) << written;
  }
}

TEST(BotRecordsTest, ValuesOutOfRangeStayInTheirOwnField) {
  // The killer's id does not fit 14 bits and reads back as -1. The weapon must not spill into the
  // damage type, and the list is cut to 63.
  const RelayDieBotData die{
      .Id = 7, .KillerId = 99999, .WeaponId = 500, .AssistsId = std::vector(70, 3)};
  const auto read = ReadRecord<RelayDieBotData>(ToNetworkValue(die)).value();
  EXPECT_EQ(read.Id, 7);
  EXPECT_EQ(read.KillerId, -1);
  EXPECT_EQ(read.DamageType, game::EDamageType{0});
  EXPECT_EQ(read.AssistsId, std::vector(63, 3));
  EXPECT_EQ(read.ShotTime, std::nullopt);
  const auto shot =
      ReadRecord<RelayDieBotData>(ToNetworkValue(RelayDieBotData{.ShotTime = 4294967.296 + 0.25}));
  EXPECT_EQ(shot.value().ShotTime, 0.25);

  const RelayUpdateBotData update{
      .Velocity = {-0.03f, 1e9f, std::numeric_limits<float>::quiet_NaN()}};
  const Vec3 velocity = ReadRecord<RelayUpdateBotData>(ToNetworkValue(update)).value().Velocity;
  // Speeds are clamped to 511 steps either way, so the -20 of the layout test, -640 steps, is
  // stored as -511. NaN becomes 0.
  EXPECT_EQ(velocity, Vec3(-1.f / 32, 511.f / 32, 0));

  const NetworkValue list =
      ToNetworkValue(std::vector{RelayStartBotData{.Kills = 1024, .WeaponId = 256}});
  EXPECT_EQ(ReadRecords<RelayStartBotData>(list).value().at(0).Kills, 0);
  // A list must not pass for a single record, nor for a list of another type.
  EXPECT_FALSE(ReadRecord<RelayStartBotData>(list));
  EXPECT_FALSE(ReadRecords<RelayUpdateBotData>(list));
}

}  // namespace
}  // namespace ringfall::services
