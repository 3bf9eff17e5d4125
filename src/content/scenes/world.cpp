#include "content/scenes/world.h"

#include "game/inventory/bullets/bullet.h"
#include "kestrel/io/resources.h"
#include "kestrel/navigation/navigation.h"
#include "kestrel/physics/collider.h"
#include "kestrel/render/environment.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/support/error.h"

namespace ringfall::content {
namespace {

// Clear enough to pick a landing spot from the airplane, and complete before the sea ends.
constexpr float kFogStart = 130;
constexpr float kFogEnd = 600;
// Sunlit sand and grass keep shaded walls and rooms bright.
const Color kBouncedLight = Rgb(0xCCC4BC);

std::string ResourceOf(std::string_view world) {
  return fmt::format("Worlds/{}", world);
}

SceneObject& AddCollider(const ModelInstance& world, std::string_view node) {
  SceneObject& object = world.Node(node);
  object.Add<MeshCollider>(world.Source()->FindMesh(node));
  return object;
}

void AddColliders(const ModelInstance& world) {
  AddCollider(world, "Solid");
  SceneObject& boundary = AddCollider(world, "Boundary");
  boundary.SetLayer(LayerNamed(game::kInvisibleObstacleLayer));
  // A parachutist who drifts against the wall has not landed.
  boundary.SetTag("NotAGround");
  if (SceneObject* dropArea = world.FindNode("AirdropArea")) {
    dropArea->SetTag("AirdropArea");
    dropArea->Add<CylinderCollider>().SetTrigger();
  }
}

// The sun must stand where it stood when the shadows were painted on the ground.
void SetAtmosphere(const SceneObject& sun) {
  Environment::Current().Set({.SunDirection = sun.Forward(),
                              .AmbientBelow = kBouncedLight,
                              .FogStart = kFogStart,
                              .FogEnd = kFogEnd});
}

}  // namespace

SceneObject& World::Point(std::string_view path) const {
  SceneObject* point = &*_points;
  for (std::size_t start = 0; start <= path.size();) {
    const std::string_view name = path.substr(start, path.find('/', start) - start);
    const auto child = std::ranges::find(point->Children(), name, &SceneObject::Name);
    if (child == point->Children().end()) {
      throw Error("Error. The world has no marked point {}.", path);
    }
    point = *child;
    start += name.size() + 1;
  }
  return *point;
}

World AddWorld(std::string_view name) {
  SceneObject& root = SceneObject::Create("World");
  const ModelInstance& world = AddModel(root, ResourceOf(name));
  AddColliders(world);
  if (auto navigation = Resources::Load<NavMesh>(ResourceOf(name))) {
    root.Add<NavSurface>(std::move(navigation));
  }
  SetAtmosphere(world.Node("Sun"));
  return World(world.Node("Points"));
}

std::vector<std::function<void()>> PreloadWorld(std::string_view name) {
  const std::string resource = ResourceOf(name);
  return {[resource] { Resources::Require<Model>(resource); },
          [resource] { Resources::Load<NavMesh>(resource); }};
}

}  // namespace ringfall::content
