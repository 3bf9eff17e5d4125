/*
 * Turns world descriptions into files: a model and, where the world asks for them, a navigation
 * mesh, a map picture and a postcard. `GenerateWorlds` runs the world builders in parallel, and
 * `Write` splits a world again into a navigation job, a model job and the pictures. The model
 * holds scenery split by tile and area, collision meshes and the world's points. Sites are built
 * around their own origin and moved by `Center`; the first is the main island, and the code needs
 * at least that one.
 */
#include "assetgen/worlds/world.h"

#include <future>
#include <numeric>

#include "assetgen/generators.h"
#include "assetgen/kit/shapes.h"
#include "assetgen/worlds/land/pictures.h"
#include "kestrel/navigation/nav_bake.h"

namespace assetgen::worlds {
namespace {

// Metres from an area's box.
constexpr double kFarDistance = 42;
constexpr double kTrimDistance = 18;

constexpr float kGroundTileSide = 70;
constexpr float kSeaTileSide = 58;
constexpr int kSeaTiles = 20;
// Just under the painted shallows, which lie at 0.
constexpr float kSeaLevel = -0.15f;
constexpr float kWadingDistance = 12;
constexpr float kBoundaryHeight = 140;
constexpr float kNavigationCell = 0.25f;

const Material kGlowing{.Name = "Glowing", .Unlit = true};

void AddGround(Node& scenery, const Terrain& terrain, const Material& look) {
  std::map<std::pair<int, int>, Mesh> tiles;
  const Mesh surface = terrain.Surface();
  for (auto first = surface.Corners.begin(); first != surface.Corners.end(); first += 3) {
    // A triangle goes whole to the tile nearest its first corner, so none is cut; tile 0 takes x
    // from -35 to 35. Corners come three to a triangle, which the step relies on.
    const glm::ivec2 tile = glm::round(Flat(first->Position) / kGroundTileSide);
    std::vector<Vertex>& corners = tiles[{tile.x, tile.y}].Corners;
    corners.insert(corners.end(), first, first + 3);
  }
  for (const auto& [tile, mesh] : tiles) {
    scenery.Add(fmt::format("Ground({},{})", tile.first, tile.second)).Draw(mesh, look).Extras = {
        {"castShadow", false}};
  }
}

// The ground's picture already holds the shadows of all scenery.
Node& AddMesh(Node& parent, std::string name, const Mesh& mesh, const Material& look = {}) {
  Node& node = parent.Add(std::move(name)).Draw(mesh, look);
  node.Extras["castShadow"] = false;
  return node;
}

void AddArea(Node& scenery, const std::string& name, const Prop& props, const Material& ground) {
  if (!props.Near.Empty()) {
    Node& near = AddMesh(scenery, name, props.Near);
    // Without a far mesh the near one just ends at this distance; with one, the `_LOD1` mesh takes
    // over there. `Glow` gets no distance at all.
    if (props.Far.Empty()) {
      near.Extras["drawDistance"] = kFarDistance;
    } else {
      AddMesh(scenery, name + "_LOD1", props.Far).Extras["lodDistance"] = kFarDistance;
    }
  }
  if (!props.Trim.Empty()) {
    AddMesh(scenery, name + "Trim", props.Trim).Extras["drawDistance"] = kTrimDistance;
  }
  if (!props.Inlay.Empty()) {
    AddMesh(scenery, name + "Inlay", props.Inlay, ground).Extras["drawDistance"] = kTrimDistance;
  }
  if (!props.Glow.Empty()) {
    AddMesh(scenery, name + "Glow", props.Glow, kGlowing);
  }
}

void AddIsland(Node& scenery, const Site& site, const Picture& ground) {
  // Counts what is already in the scenery, so islands have to be added before the sea and the
  // horizon to be numbered from 1 without gaps.
  const std::string name = fmt::format("Island{}", scenery.Children.size() + 1);
  Node& island = scenery.Add(name, site.Center);
  AddGround(island, site.Ground.Land(), {.Name = name, .Texture = EncodePng(ground)});
  for (const auto& [square, props] : site.Ground.Areas()) {
    AddArea(island, fmt::format("{}Area({},{})", name, square.first, square.second), props,
            {.Name = name});
  }
}

// Leaves out the tiles that the main island hides.
Mesh Sea(float islandRadius) {
  Mesh sea;
  for (int tile = 0; tile < kSeaTiles * kSeaTiles; ++tile) {
    const vec2 center =
        (vec2(tile % kSeaTiles, tile / kSeaTiles) - (kSeaTiles - 1) / 2.0f) * kSeaTileSide;
    // Measures the tile's farthest corner, so a tile is left out only when it lies wholly inside.
    // The four in the middle reach 82 m out, and stay unless the radius is at least about 77 m.
    if (glm::length(glm::abs(center) + kSeaTileSide / 2) > islandRadius + 5) {
      sea.Add(Plane(vec2(kSeaTileSide), kOpenSea).At(Raised(center, kSeaLevel)));
    }
  }
  return sea;
}

Mesh BoundaryWall(const Site& site) {
  std::vector<vec2> posts;
  for (int yaw = 0; yaw < 360; yaw += 5) {
    posts.push_back(site.Ground.Land().Shore(yaw, kWadingDistance));
  }
  Mesh wall;
  for (std::size_t i = 0; i < posts.size(); ++i) {
    const vec2 from = posts[i];
    // The last post joins the first, which closes the ring of 72.
    const vec2 to = posts[(i + 1) % posts.size()];
    wall.AddQuad(Raised(from, -2), Raised(from, kBoundaryHeight), Raised(to, kBoundaryHeight),
                 Raised(to, -2), {});
  }
  return wall.At(site.Center);
}

void AddCollision(Node& collision, const World& world) {
  Mesh solid;
  Mesh boundary;
  for (const Site& site : world.Sites) {
    // Ground and props become one mesh, moved to where the site stands. The colours are dropped
    // below, as it is for collision only.
    solid.Add(site.Ground.Land().Floor().Add(site.Ground.Merged(&Prop::Solid)).At(site.Center));
    boundary.Add(BoundaryWall(site));
  }
  collision.Add("Solid").Draw(solid.Painted(Color{})).Extras["collisionOnly"] = true;
  collision.Add("Boundary").Draw(boundary).Extras["collisionOnly"] = true;
}

// Bots know only the baked mesh, so it leaves room wherever a barrel may stand.
void AddBarrelPosts(const Node& barrelPoints, std::vector<vec3>& positions) {
  const Mesh post = Cylinder(0.3f, 1.2f, 6, Color{});
  for (const Node& point : barrelPoints.Children) {
    for (const Vertex& corner : post.Corners) {
      positions.push_back(corner.Position + point.Position);
    }
  }
}

// Only what can be walked to from a spawn is kept.
std::string BakeNavigation(const World& world) {
  std::vector<vec3> positions;
  for (const Site& site : world.Sites) {
    // Takes `DryLand` where collision takes `Floor`, so the two share their solid props but not
    // their ground.
    const Mesh ground = site.Ground.Land().DryLand().Add(site.Ground.Merged(&Prop::Solid));
    for (const Vertex& corner : ground.Corners) {
      positions.push_back(corner.Position + site.Center);
    }
  }
  Node points = world.Points;
  if (world.HostsMatches) {
    AddBarrelPosts(points.Find("BarrelPoints"), positions);
  }
  // Corners are not shared between triangles, so the indices just count up. This has to follow the
  // barrel posts, or their corners would have no index.
  std::vector<std::uint32_t> indices(positions.size());
  std::iota(indices.begin(), indices.end(), 0);
  // A set needs at least one child, as `front` on an empty list is undefined.
  const auto firstOf = [&](const char* set) { return points.Find(set).Children.front().Position; };
  std::vector<vec3> seeds{firstOf("PlayerPoints")};
  if (world.HostsMatches) {
    seeds.push_back(firstOf("LandingAreaPoints"));
  }
  return kestrel::BakeNavMesh(positions, indices, {.CellSize = kNavigationCell, .Seeds = seeds});
}

void WriteModel(const World& world, const Picture& mainGround, const Output& output) {
  Model model{.Root = {.Name = world.Name}};
  Node& scenery = model.Root.Add("Scenery");
  AddIsland(scenery, world.Sites.front(), mainGround);
  for (const Site& site : std::span(world.Sites).subspan(1)) {
    AddIsland(scenery, site, site.Ground.GroundPicture());
  }
  AddMesh(scenery, "Sea", Sea(world.Sites.front().Ground.Land().Radius()));
  AddMesh(scenery, "Horizon", world.Backdrop);
  AddCollision(model.Root.Add("Collision"), world);
  MarkView(model.Root.Children.emplace_back(world.Points), "Sun", vec3(0), kSunlight);
  output.Write("Worlds/" + world.Name, model);
}

}  // namespace

void Write(const World& world, const Output& output) {
  auto navigation = std::async(std::launch::async, [&] {
    if (world.IsWalkable) {
      output.WriteBytes("Worlds/" + world.Name, ".navmesh", BakeNavigation(world));
    }
  });
  const Island& island = world.Sites.front().Ground;
  const Picture ground = island.GroundPicture();
  // `ground` has to be declared before this job, which refers to it: should a picture throw, the
  // future waits for its job before `ground` is destroyed.
  auto model = std::async(std::launch::async, [&] { WriteModel(world, ground, output); });
  if (world.HostsMatches) {
    output.Write("MapPictures/" + world.Name, MapPicture(island, ground));
  }
  if (world.PostcardWidth > 0) {
    output.Write("MapIcons/" + world.Name,
                 Postcard(island, ground, world.PostcardFocus, world.PostcardWidth));
  }
  // `get` passes on what a job threw; a future merely destroyed would wait but lose the error.
  model.get();
  navigation.get();
}

}  // namespace assetgen::worlds

void assetgen::GenerateWorlds(const Output& output) {
  using namespace worlds;
  std::vector<std::future<void>> runs;
  for (const auto build : {GameWorld, PolygonWorld, BaseWorld, LobbyWorld}) {
    // `build` is copied because the loop variable is gone by the time the job may run, while
    // `output` outlives it. The worlds share `output`, so it must stand being written to from
    // several threads at once.
    runs.push_back(std::async(std::launch::async, [build, &output] { Write(build(), output); }));
  }
  for (std::future<void>& run : runs) {
    run.get();
  }
}
