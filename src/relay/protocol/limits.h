#pragma once

#include <cstddef>
#include <cstdint>

// The bounds of the protocol. A peer that oversteps one loses its connection, so the client
// checks them before it sends. Only the server knows which keys a room lists, so once a room is
// made it alone checks the bounds that depend on them.
namespace relay {

// Raise this with every change to a message.
inline constexpr uint16_t kProtocolVersion = 2;

inline constexpr size_t kMaxRequestBytes = 64 * 1024;
inline constexpr size_t kMaxNoticeBytes = 1024 * 1024;

// Names, keys, filters: every text that is not a Value.
inline constexpr size_t kMaxNameBytes = 256;
inline constexpr int kMaxNesting = 4;

inline constexpr size_t kMaxPropertyBytes = 16 * 1024;
inline constexpr size_t kMaxPlayerPropertyBytes = 32 * 1024;
inline constexpr size_t kMaxLobbyKeys = 8;
inline constexpr size_t kMaxMasterKeys = 32;
// Room keys beyond the lobby-visible and the master-only ones, which always have their place.
inline constexpr size_t kMaxUndeclaredKeys = 16;

inline constexpr size_t kMaxRoomPlayers = 255;
// The numbers from 1000 on are left to characters that the game simulates.
inline constexpr int kMaxPlayerNumber = 999;
inline constexpr size_t kMaxObjectsPerPlayer = 16;

inline constexpr size_t kMaxListedRooms = 100;
inline constexpr size_t kMaxListedValueBytes = 128;
inline constexpr size_t kMaxRegions = 32;

}  // namespace relay
