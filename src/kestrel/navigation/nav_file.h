#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cstdint>
#include <memory>

// The ".navmesh" format, private to this folder: a header, then each tile as its size (uint32_t)
// and its bytes.
namespace kestrel {

struct NavFileHeader {
  static constexpr std::array<char, 8> kMagic = {'K', 'N', 'A', 'V', 'M', 'S', 'H', '1'};

  std::array<char, 8> Magic = kMagic;
  dtNavMeshParams Layout = {};
  uint32_t TileCount = 0;
};

// Every polygon has one of these flags; agents use only the first kind.
inline constexpr unsigned short kWalkablePolygon = 1;
inline constexpr unsigned short kUnreachedPolygon = 2;

struct DetourRelease {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

using DetourMesh = std::unique_ptr<dtNavMesh, DetourRelease>;
using DetourQuery = std::unique_ptr<dtNavMeshQuery, DetourRelease>;

}  // namespace kestrel
