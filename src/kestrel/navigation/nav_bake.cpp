/*
 * Bakes triangles into the bytes of a navigation mesh, tile by tile, with Recast and Detour.
 * BakeNavMesh sorts the triangles into square tiles, lets a few threads bake them, drops the empty
 * ones, marks what the seeds can reach and writes a header followed by the tiles. The tiles come
 * out of an ordered map and each is written by the one thread that claimed it, so thread timing
 * does not change the result.
 */
#include "kestrel/navigation/nav_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <atomic>
#include <bit>
#include <future>
#include <map>
#include <stdexcept>

#include "kestrel/navigation/nav_file.h"

namespace kestrel {
namespace {

// With the default cell of 0.2 m, a tile is 32 m wide.
constexpr int kTileCells = 160;
constexpr float kCellHeight = 0.1f;
constexpr int kCornersPerPolygon = 6;
constexpr int kReferenceBits = 22;  // Shared between a tile's number and a polygon's.
constexpr int kWorkers = 4;

struct Tile {
  std::pair<int, int> Place;
  std::vector<int> Indices;
  std::string Bytes;  // Empty when nothing here is walkable.
};

// Turns a failed library call into an exception; one thrown on a worker thread travels through its
// future to BakeAll.
void Check(bool succeeded) {
  if (!succeeded) {
    throw std::runtime_error("Baking the navigation mesh failed");
  }
}

// Ties a library object to its own release function, so that it is freed when a later Check
// throws.
template <class T>
auto Own(T* made, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(made, release);
}

// Keeps a view of the positions and a reference to the settings, so both must outlive it. Bake
// changes nothing but the tile it is given, which lets threads share one baker.
class TileBaker {
 public:
  TileBaker(std::span<const glm::vec3> positions, const NavBakeSettings& settings)
      : _positions(positions), _settings(settings) {
    for (const glm::vec3& position : positions) {
      _low = glm::min(_low, position);
      _high = glm::max(_high, position);
    }
  }

  const glm::vec3& Origin() const { return _low; }
  float TileSize() const { return kTileCells * _settings.CellSize; }

  // Every tile that has triangles in it or in its border.
  std::vector<Tile> Split(std::span<const uint32_t> indices) const {
    std::map<std::pair<int, int>, std::vector<int>> sorted;
    // An incomplete triple at the end is ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const glm::vec3 a = _positions[indices[i]];
      const glm::vec3 b = _positions[indices[i + 1]];
      const glm::vec3 c = _positions[indices[i + 2]];
      // The border widens the range, so a triangle also goes to tiles it merely comes near. By
      // default the border is 1 m: one spanning x 32.5 to 33 from the origin runs from 31.5 / 32
      // to 34 / 32, hence tiles 0 and 1. Truncation towards zero keeps a slightly negative start
      // in tile 0.
      const glm::ivec3 first((glm::min(a, glm::min(b, c)) - _low - BorderSize()) / TileSize());
      const glm::ivec3 last((glm::max(a, glm::max(b, c)) - _low + BorderSize()) / TileSize());
      for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.z; z <= last.z; ++z) {
          std::vector<int>& list = sorted[{x, z}];
          list.insert(list.end(), indices.begin() + i, indices.begin() + i + 3);
        }
      }
    }
    std::vector<Tile> tiles;
    for (auto& [place, list] : sorted) {
      tiles.push_back({place, std::move(list)});
    }
    return tiles;
  }

  void Bake(Tile& tile) const {
    rcContext context(false);
    const auto floor = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    FindFloor(context, tile, *floor);
    // Shrinks the floor by the agent's radius, so that a path for the agent's centre can run right
    // along the edge of the mesh.
    Check(rcErodeWalkableArea(&context, RadiusCells(), *floor));
    Check(rcBuildDistanceField(&context, *floor));
    // Cells in the border get no region, so neighbouring tiles do not overlap. Isolated patches
    // under 64 cells are dropped, 2.56 square metres by default, and regions under 400 are merged
    // where possible.
    Check(rcBuildRegions(&context, *floor, BorderCells(), 64, 400));

    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    // Outlines may stray 1.1 cells from the true edge, and their border edges are split at 60
    // cells.
    Check(rcBuildContours(&context, *floor, 1.1f, 60, *outlines));
    // Leaving the bytes empty is how a tile without floor is marked for removal.
    if (outlines->nconts == 0) {
      return;
    }
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *polygons));
    const auto heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Adds height detail: samples 2 m apart, with an error of up to 0.2 m accepted.
    Check(rcBuildPolyMeshDetail(&context, *polygons, *floor, 2, 0.2f, *heights));
    if (polygons->npolys > 0) {
      tile.Bytes = Pack(tile, *polygons, *heights);
    }
  }

 private:
  int RadiusCells() const {
    // The small subtraction absorbs rounding: 0.4 / 0.2 must give 2 cells even if the quotient
    // comes out a hair above 2.
    return static_cast<int>(std::ceil(_settings.AgentRadius / _settings.CellSize - 0.01f));
  }
  // Walls just outside the tile must still erode the floor inside it, so the border covers the
  // radius and a margin of 3 cells.
  int BorderCells() const { return RadiusCells() + 3; }
  float BorderSize() const { return static_cast<float>(BorderCells()) * _settings.CellSize; }

  void FindFloor(rcContext& context, const Tile& tile, rcCompactHeightfield& floor) const {
    const glm::vec3 corner = _low + glm::vec3(tile.Place.first, 0, tile.Place.second) * TileSize();
    const glm::vec3 low = corner - glm::vec3(BorderSize(), 1, BorderSize());
    const float reach = TileSize() + BorderSize();
    const glm::vec3 high(corner.x + reach, _high.y + 1, corner.z + reach);
    // By default 160 + 2 * 5 = 170 cells a side.
    const int cells = kTileCells + 2 * BorderCells();
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *solid, cells, cells, &low.x, &high.x, _settings.CellSize,
                              kCellHeight));

    // Recast wants whole height steps: 1.8 m becomes 18 and 0.4 m becomes 4.
    const int height = static_cast<int>(std::lround(_settings.AgentHeight / kCellHeight));
    const int climb = static_cast<int>(std::lround(_settings.StepHeight / kCellHeight));
    const int points = static_cast<int>(_positions.size());
    const int triangles = static_cast<int>(tile.Indices.size() / 3);
    // Starts as zeros, meaning not walkable. Triangles too steep to be marked are still
    // rasterized, as obstacles.
    std::vector<unsigned char> areas(triangles);
    rcMarkWalkableTriangles(&context, _settings.MaxSlopeDegrees, &_positions[0].x, points,
                            tile.Indices.data(), triangles, areas.data());
    Check(rcRasterizeTriangles(&context, &_positions[0].x, points, tile.Indices.data(),
                               areas.data(), triangles, *solid, climb));
    // The order matters: this makes low obstacles such as kerbs walkable, and the next two filters
    // then remove ledges and spots without headroom, including any it added.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterLedgeSpans(&context, height, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    Check(rcBuildCompactHeightfield(&context, height, climb, *solid, floor));
  }

  std::string Pack(const Tile& tile, rcPolyMesh& polygons, const rcPolyMeshDetail& heights) const {
    // Without seeds everything counts as walkable; with them nothing does until MarkReachable has
    // run.
    std::fill_n(polygons.flags, polygons.npolys,
                _settings.Seeds.empty() ? kWalkablePolygon : kUnreachedPolygon);
    dtNavMeshCreateParams params = {
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = heights.meshes,
        .detailVerts = heights.verts,
        .detailVertsCount = heights.nverts,
        .detailTris = heights.tris,
        .detailTriCount = heights.ntris,
        .tileX = tile.Place.first,
        .tileY = tile.Place.second,
        .bmin = {polygons.bmin[0], polygons.bmin[1], polygons.bmin[2]},
        .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
        .walkableHeight = _settings.AgentHeight,
        .walkableRadius = _settings.AgentRadius,
        .walkableClimb = _settings.StepHeight,
        .cs = _settings.CellSize,
        .ch = kCellHeight,
        .buildBvTree = true,
    };
    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    // Detour allocated the data, so dtFree releases it once the string has its copy, or if making
    // the copy throws.
    const auto owned = Own<void>(data, dtFree);
    return {data, data + size};
  }

  std::span<const glm::vec3> _positions;
  const NavBakeSettings& _settings;
  // The bounds start inside out, so the first position replaces both.
  glm::vec3 _low{std::numeric_limits<float>::max()};
  glm::vec3 _high{std::numeric_limits<float>::lowest()};
};

void BakeAll(const TileBaker& baker, std::vector<Tile>& tiles) {
  std::atomic<size_t> next = 0;
  // Declared after the counter so that it is destroyed first: a future from std::async waits for
  // its thread, so the counter outlives the threads even when get() throws below.
  std::array<std::future<void>, kWorkers> workers;
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // Each increment hands an index to one worker, so a slow tile does not hold up the rest.
      for (size_t i = next++; i < tiles.size(); i = next++) {
        baker.Bake(tiles[i]);
      }
    });
  }
  for (std::future<void>& worker : workers) {
    worker.get();
  }
}

// The walkable flag doubles as the visited mark, which ends the flood on cycles. A start of zero,
// from a seed with no polygon near, fails the lookup and marks nothing.
void FloodWalkable(dtNavMesh& mesh, dtPolyRef start) {
  for (std::vector<dtPolyRef> open = {start}; !open.empty();) {
    const dtPolyRef reference = open.back();
    open.pop_back();
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(reference, &tile, &polygon)) ||
        polygon->flags == kWalkablePolygon) {
      continue;
    }
    mesh.setPolyFlags(reference, kWalkablePolygon);
    for (auto link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      open.push_back(tile->links[link].ref);
    }
  }
}

// Lets a mesh work in the tiles' own bytes, so that the flags which it sets are saved.
void MarkReachable(std::vector<Tile>& tiles, const dtNavMeshParams& layout,
                   const std::vector<glm::vec3>& seeds) {
  const DetourMesh mesh(dtAllocNavMesh());
  Check(dtStatusSucceed(mesh->init(&layout)));
  for (Tile& tile : tiles) {
    auto* data = reinterpret_cast<unsigned char*>(tile.Bytes.data());
    // Flags of zero leave the bytes owned by the strings, which must not be resized while the mesh
    // lives.
    Check(dtStatusSucceed(mesh->addTile(data, static_cast<int>(tile.Bytes.size()), 0, 0, nullptr)));
  }
  const DetourQuery query(dtAllocNavMeshQuery());
  Check(dtStatusSucceed(query->init(mesh.get(), 64)));
  // A default filter accepts all flags, so polygons still marked unreached can be found.
  const dtQueryFilter anyPolygon;
  const glm::vec3 reach(1.5f);
  for (const glm::vec3& seed : seeds) {
    dtPolyRef nearest = 0;
    query->findNearestPoly(&seed.x, &reach.x, &anyPolygon, &nearest, nullptr);
    FloodWalkable(*mesh, nearest);
  }
}

template <class T>
void Append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::string BakeNavMesh(std::span<const glm::vec3> positions, std::span<const uint32_t> indices,
                        const NavBakeSettings& settings) {
  const TileBaker baker(positions, settings);
  std::vector<Tile> tiles = baker.Split(indices);
  BakeAll(baker, tiles);
  std::erase_if(tiles, [](const Tile& tile) { return tile.Bytes.empty(); });
  Check(!tiles.empty());

  // Detour numbers tiles with whole bits, hence a power of two: 5 tiles give room for 8, which
  // leaves 4194304 / 8 = 524288 polygons for each.
  const int maxTiles = static_cast<int>(std::bit_ceil(tiles.size()));
  const glm::vec3 origin = baker.Origin();
  const NavFileHeader header = {.Layout = {{origin.x, origin.y, origin.z},
                                           baker.TileSize(),
                                           baker.TileSize(),
                                           maxTiles,
                                           (1 << kReferenceBits) / maxTiles},
                                .TileCount = static_cast<uint32_t>(tiles.size())};
  // Must come before the tiles are appended, since it changes flags inside their bytes.
  MarkReachable(tiles, header.Layout, settings.Seeds);

  std::string bytes;
  Append(bytes, header);
  for (const Tile& tile : tiles) {
    Append(bytes, static_cast<uint32_t>(tile.Bytes.size()));
    bytes += tile.Bytes;
  }
  return bytes;
}

}  // namespace kestrel
