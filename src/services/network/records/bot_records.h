#pragma once

#include <optional>
#include <vector>

#include "kestrel/support/math.h"
#include "relay/protocol/bytes.h"

namespace ringfall::game {
enum class EBotAiState;
enum class EDamageType;
enum class EHitType;
enum class EWeaponType;
}  // namespace ringfall::game

// What the master tells the others of its bots, packed into a few big-endian words each. Ids take
// 14 bits and coordinates 16. Deserialize gives nothing for bytes of the wrong length; an enum
// comes back as the number that was sent, named or not. See record_values.h for sending them.
namespace ringfall::services {

struct RelayAiAimBotData {
  static constexpr uint8_t kCode = 'A';
  static constexpr size_t Length = 4;

  int Id = 0;
  // -1 for none.
  int TargetCharacterId = 0;
  game::EBotAiState AiState{};

  relay::Bytes Serialize() const;
  static std::optional<RelayAiAimBotData> Deserialize(relay::ByteView bytes);
};

struct RelayUpdateBotData {
  static constexpr uint8_t kCode = 'B';
  static constexpr size_t Length = 18;

  int Id = 0;
  int Hp = 0;
  Vec3 Position;
  // Seconds of the room's clock when the master took the position; it travels in milliseconds, and
  // wraps with the clock.
  double Stamp = 0;
  // Metres a second at which the bot went then; each axis travels in 32nds, within 16 either way.
  Vec3 Velocity{0};

  relay::Bytes Serialize() const;
  static std::optional<RelayUpdateBotData> Deserialize(relay::ByteView bytes);
};

struct RelayAiMoveBotData {
  static constexpr uint8_t kCode = 'C';
  static constexpr size_t Length = 10;

  int Id = 0;
  Vec3 TargetPosition;
  game::EBotAiState AiState{};

  relay::Bytes Serialize() const;
  static std::optional<RelayAiMoveBotData> Deserialize(relay::ByteView bytes);
};

struct RelayAirdropBotData {
  static constexpr uint8_t kCode = 'D';
  static constexpr size_t Length = 14;

  int Id = 0;
  Vec3 StartPosition;
  Vec3 FinishPosition;

  relay::Bytes Serialize() const;
  static std::optional<RelayAirdropBotData> Deserialize(relay::ByteView bytes);
};

struct RelayBoolBotData {
  static constexpr uint8_t kCode = 'E';
  static constexpr size_t Length = 4;

  int Id = 0;
  bool Boolean = false;

  relay::Bytes Serialize() const;
  static std::optional<RelayBoolBotData> Deserialize(relay::ByteView bytes);
};

struct RelayDieBotData {
  static constexpr uint8_t kCode = 'F';
  // Each pair of assists adds four bytes.
  static constexpr size_t BaseLength = 12;

  int Id = 0;
  int KillerId = 0;
  game::EHitType HitType{};
  game::EWeaponType WeaponType{};
  game::EDamageType DamageType{};
  int WeaponId = 0;
  // The first 63 travel.
  std::vector<int> AssistsId;
  // Seconds of the room's clock when the bullet that killed was fired, if a bullet did; it travels
  // in milliseconds, and wraps with the clock.
  std::optional<double> ShotTime;

  relay::Bytes Serialize() const;
  static std::optional<RelayDieBotData> Deserialize(relay::ByteView bytes);
};

struct RelaySpawnBotData {
  static constexpr uint8_t kCode = 'G';
  static constexpr size_t Length = 12;

  int Id = 0;
  Vec3 Position;
  // Seconds of the room's clock when the bot came back, as in a report of its position.
  double Stamp = 0;

  relay::Bytes Serialize() const;
  static std::optional<RelaySpawnBotData> Deserialize(relay::ByteView bytes);
};

struct RelayStartBotData {
  static constexpr uint8_t kCode = 'H';
  static constexpr size_t Length = 22;

  int Id = 0;
  // The low 10 bits of these two travel.
  int Kills = 0;
  int Deaths = 0;
  int Assits = 0;
  bool ShotAvailable = false;
  int TargetCharacterId = 0;
  // 0 to 255.
  int WeaponId = 0;
  Vec3 Position;
  Vec3 TargetPosition;
  game::EBotAiState AimMoveState{};
  game::EBotAiState AimAimState{};

  relay::Bytes Serialize() const;
  static std::optional<RelayStartBotData> Deserialize(relay::ByteView bytes);
};

struct RelayStatBotData {
  static constexpr uint8_t kCode = 'I';
  static constexpr size_t Length = 8;

  int Id = 0;
  int Kills = 0;
  int Deaths = 0;
  int Assists = 0;

  relay::Bytes Serialize() const;
  static std::optional<RelayStatBotData> Deserialize(relay::ByteView bytes);
};

struct RelayWeaponBotData {
  static constexpr uint8_t kCode = 'J';
  static constexpr size_t Length = 4;

  int Id = 0;
  // -1 to 62.
  int WeaponId = 0;

  relay::Bytes Serialize() const;
  static std::optional<RelayWeaponBotData> Deserialize(relay::ByteView bytes);
};

}  // namespace ringfall::services
