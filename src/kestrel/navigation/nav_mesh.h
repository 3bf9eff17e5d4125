#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrel {

// A place on the walkable surface.
struct NavPoint {
  glm::vec3 Position{0};
  uint32_t Polygon = 0;
};

// The walkable surface of a world, in world space, as `BakeNavMesh` made it.
class NavMesh {
 public:
  static constexpr std::array kExtensions{".navmesh"};

  // Both throw, naming the source, when the bytes are damaged.
  NavMesh(std::string_view bytes, std::string_view source);
  static std::shared_ptr<NavMesh> LoadFile(const std::filesystem::path& file);
  ~NavMesh();

  // The nearest walkable place within `reach` metres along each axis.
  std::optional<NavPoint> Nearest(glm::vec3 position, glm::vec3 reach) const;
  // The corners of the way, both ends included. It ends at the reachable point nearest to `to`,
  // and is empty when `from` is not on the surface.
  std::vector<glm::vec3> FindPath(glm::vec3 from, glm::vec3 to) const;

 private:
  friend class NavRoute;
  struct Native;

  // The polygons that lead towards `destination`, which becomes the point really reached.
  std::vector<uint32_t> Plan(const NavPoint& start, glm::vec3& destination) const;

  std::unique_ptr<Native> _native;
};

// One walker's place on a mesh and its way to a destination.
class NavRoute {
 public:
  NavRoute(std::shared_ptr<const NavMesh> mesh, const NavPoint& start);
  ~NavRoute();

  const NavMesh& Surface() const { return *_mesh; }
  glm::vec3 Position() const;
  glm::vec3 End() const;

  // Cheap when the destination is a short, straight walk from the last one.
  void HeadFor(glm::vec3 destination);
  // The point to walk straight at; none at the end of the way.
  std::optional<glm::vec3> NextCorner();
  // Looks for a straighter way than the planned one; worth doing a few times a second.
  void Straighten();
  // Slides along the edges of the surface.
  void MoveTo(glm::vec3 position);

 private:
  struct Corridor;

  std::shared_ptr<const NavMesh> _mesh;
  std::unique_ptr<Corridor> _corridor;
};

}  // namespace kestrel
