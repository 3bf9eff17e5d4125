/*
 * Loads baked tiles into Detour and answers where the nearest point of the mesh is, which corners
 * lead to a place, and how a route continues as its walker moves. Plan is shared by FindPath and
 * NavRoute: it picks a reachable end and returns the polygons on the way there. All searches on a
 * mesh use one query object with its own working memory, so even const calls on the same mesh must
 * not run at the same time.
 */
#include "kestrel/navigation/nav_mesh.h"

#include <DetourNode.h>
#include <DetourPathCorridor.h>
#include <fmt/format.h>

#include <cstring>

#include "kestrel/io/files.h"
#include "kestrel/navigation/nav_file.h"

namespace kestrel {
namespace {

constexpr int kSearchNodes = 32768;
constexpr int kMaxPolygons = 1024;
constexpr int kMaxCorners = 256;

// Reads from the front of `bytes`.
template <class T>
bool Take(std::string_view& bytes, T& value) {
  // Input that is too short is left untouched.
  if (bytes.size() < sizeof value) {
    return false;
  }
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return true;
}

bool AddTile(dtNavMesh& mesh, std::string_view& bytes) {
  uint32_t size = 0;
  // The size is checked against the remaining bytes before anything is allocated or copied, and
  // must at least cover the header that Detour reads.
  if (!Take(bytes, size) || size < sizeof(dtMeshHeader) || size > bytes.size()) {
    return false;
  }
  auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
  std::memcpy(data, bytes.data(), size);
  bytes.remove_prefix(size);
  // Once added, the data belongs to the mesh, which frees it; after a failure it is still ours to
  // free.
  if (dtStatusFailed(mesh.addTile(data, static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data);
    return false;
  }
  return true;
}

bool Read(dtNavMesh& mesh, std::string_view bytes) {
  NavFileHeader header;
  bool intact = Take(bytes, header) && header.Magic == NavFileHeader::kMagic &&
                dtStatusSucceed(mesh.init(&header.Layout));
  for (uint32_t i = 0; intact && i < header.TileCount; ++i) {
    intact = AddTile(mesh, bytes);
  }
  return intact;
}

glm::vec3 ToVector(const float* values) {
  return {values[0], values[1], values[2]};
}

}  // namespace

struct NavMesh::Native {
  std::vector<uint32_t> Search(const NavPoint& start, const NavPoint& end) {
    // Filled with the start polygon, so that a search which finds nothing still returns that one.
    // The result is never empty, and callers rely on its back(). The limit is one below the
    // corridor's capacity, so the list fits into a route.
    std::vector<uint32_t> polygons(kMaxPolygons - 1, start.Polygon);
    int count = 0;
    Query->findPath(start.Polygon, end.Polygon, &start.Position.x, &end.Position.x, &Filter,
                    polygons.data(), &count, kMaxPolygons - 1);
    polygons.resize(std::max(count, 1));
    return polygons;
  }

  // A search that fails has seen everything in reach. The library's own choice among those
  // polygons goes by where it entered them, and can be far from the nearest point.
  std::optional<NavPoint> NearestSearched(glm::vec3 position) const {
    std::optional<NavPoint> nearest;
    // The pool holds the nodes of the latest search, so this has to run before the query is used
    // for another. Node indices start at 1.
    const dtNodePool& searched = *Query->getNodePool();
    for (int index = 1; index <= searched.getNodeCount(); ++index) {
      NavPoint point{.Polygon = searched.getNodeAtIdx(index)->id};
      Query->closestPointOnPolyBoundary(point.Polygon, &position.x, &point.Position.x);
      if (!nearest ||
          glm::distance(point.Position, position) < glm::distance(nearest->Position, position)) {
        nearest = point;
      }
    }
    return nearest;
  }

  DetourMesh Mesh{dtAllocNavMesh()};
  DetourQuery Query{dtAllocNavMeshQuery()};
  dtQueryFilter Filter;
};

NavMesh::NavMesh(std::string_view bytes, std::string_view source)
    : _native(std::make_unique<Native>()) {
  if (!Read(*_native->Mesh, bytes)) {
    throw std::runtime_error(fmt::format("The navigation mesh {} is missing or damaged", source));
  }
  _native->Query->init(_native->Mesh.get(), kSearchNodes);
  // Ground that no seed reached is in the file but invisible to all searches with this filter.
  _native->Filter.setIncludeFlags(kWalkablePolygon);
}

std::shared_ptr<NavMesh> NavMesh::LoadFile(const std::filesystem::path& file) {
  // An unreadable file is passed on as empty bytes, which fail the header check, so missing and
  // damaged files end in the same error.
  return std::make_shared<NavMesh>(ReadFile(file).value_or(""), file.string());
}

NavMesh::~NavMesh() = default;

// The reach is tested on each axis separately, as half the size of a box round the position.
std::optional<NavPoint> NavMesh::Nearest(glm::vec3 position, glm::vec3 reach) const {
  NavPoint found;
  _native->Query->findNearestPoly(&position.x, &reach.x, &_native->Filter, &found.Polygon,
                                  &found.Position.x);
  // The library accepts any polygon whose box is in reach, however far its surface is.
  if (found.Polygon == 0 ||
      glm::any(glm::greaterThan(glm::abs(found.Position - position), reach))) {
    return std::nullopt;
  }
  return found;
}

std::vector<glm::vec3> NavMesh::FindPath(glm::vec3 from, glm::vec3 to) const {
  const std::optional<NavPoint> start = Nearest(from, glm::vec3(2));
  if (!start) {
    return {};
  }
  // Moves `to` onto the last polygon, so the path below ends on the mesh.
  const std::vector<uint32_t> polygons = Plan(*start, to);
  std::vector<glm::vec3> corners(kMaxCorners);
  int count = 0;
  _native->Query->findStraightPath(&start->Position.x, &to.x, polygons.data(),
                                   static_cast<int>(polygons.size()), &corners[0].x, nullptr,
                                   nullptr, &count, kMaxCorners);
  corners.resize(count);
  return corners;
}

std::vector<uint32_t> NavMesh::Plan(const NavPoint& start, glm::vec3& destination) const {
  std::optional<NavPoint> goal;
  // The box grows through 2, 8, 32, 128, 512 and 2048, and the first hit ends the search. If there
  // is none, the start itself becomes the goal.
  for (float reach = 2; !goal && reach < 4096; reach *= 4) {
    goal = Nearest(destination, glm::vec3(reach));
  }
  NavPoint end = goal.value_or(start);
  std::vector<uint32_t> polygons = _native->Search(start, end);
  // A list that ends elsewhere means the goal was not reached. The nearest place the search did
  // see becomes the new goal, and a second search leads there.
  if (polygons.back() != end.Polygon) {
    end = _native->NearestSearched(end.Position).value_or(start);
    polygons = _native->Search(start, end);
  }
  // Writes the result into `destination`, so the caller's point always fits the last polygon, even
  // when the list was cut short.
  _native->Query->closestPointOnPoly(polygons.back(), &end.Position.x, &destination.x, nullptr);
  return polygons;
}

struct NavRoute::Corridor : dtPathCorridor {
  static constexpr int kLookAhead = 3;

  int FindCorners(NavMesh::Native& mesh) {
    unsigned char flags[kLookAhead];
    dtPolyRef polygons[kLookAhead];
    return findCorners(&Corners[0].x, flags, polygons, kLookAhead, mesh.Query.get(), &mesh.Filter);
  }

  glm::vec3 Corners[kLookAhead];
};

NavRoute::NavRoute(std::shared_ptr<const NavMesh> mesh, const NavPoint& start)
    : _mesh(std::move(mesh)), _corridor(std::make_unique<Corridor>()) {
  // Allocates the polygon buffer, which reset then fills.
  _corridor->init(kMaxPolygons);
  _corridor->reset(start.Polygon, &start.Position.x);
}

NavRoute::~NavRoute() = default;

glm::vec3 NavRoute::Position() const {
  return ToVector(_corridor->getPos());
}

glm::vec3 NavRoute::End() const {
  return ToVector(_corridor->getTarget());
}

void NavRoute::HeadFor(glm::vec3 destination) {
  constexpr float kShortWalk = 3;
  // A goal that shifts a little, as when following someone, drags the route's end along the
  // surface without a new search. Walls can stop it, so a miss of 0.1 m or more, measured level,
  // falls through to a full plan.
  if (glm::distance(End(), destination) < kShortWalk) {
    _corridor->moveTargetPosition(&destination.x, _mesh->_native->Query.get(),
                                  &_mesh->_native->Filter);
    const glm::vec3 missed = End() - destination;
    if (missed.x * missed.x + missed.z * missed.z < 0.01f) {
      return;
    }
  }
  const std::vector<uint32_t> polygons =
      _mesh->Plan({Position(), _corridor->getFirstPoly()}, destination);
  _corridor->setCorridor(&destination.x, polygons.data(), static_cast<int>(polygons.size()));
}

std::optional<glm::vec3> NavRoute::NextCorner() {
  const bool found = _corridor->FindCorners(*_mesh->_native) > 0;
  return found ? std::optional(_corridor->Corners[0]) : std::nullopt;
}

void NavRoute::Straighten() {
  constexpr float kSight = 25;
  NavMesh::Native& mesh = *_mesh->_native;
  // With a single corner the way is already straight. Otherwise the route tries for a direct line
  // towards the second corner, looking up to 25 m ahead.
  if (_corridor->FindCorners(mesh) > 1) {
    _corridor->optimizePathVisibility(&_corridor->Corners[1].x, kSight, mesh.Query.get(),
                                      &mesh.Filter);
  }
}

void NavRoute::MoveTo(glm::vec3 position) {
  // The move slides along the surface and stops at its edges, so Position() may differ from what
  // was asked.
  _corridor->movePosition(&position.x, _mesh->_native->Query.get(), &_mesh->_native->Filter);
}

}  // namespace kestrel
