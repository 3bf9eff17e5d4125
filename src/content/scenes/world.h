#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "kestrel/scene/scene_object.h"

namespace ringfall::content {

// The marked points of a world that stands in the current scene. docs/worlds.md lists them.
class World {
 public:
  explicit World(kestrel::SceneObject& points) : _points(points) {}

  // A point or a set, by its path: "PlayerPoints", "Zones/Rank". Throws when there is none.
  kestrel::SceneObject& Point(std::string_view path) const;

 private:
  kestrel::Handle<kestrel::SceneObject> _points;
};

// Puts "Base", "Game", "Polygon" or "Lobby" into the current scene: scenery, colliders, sun, sky,
// fog and navigation mesh, and for a match's world the drop area's trigger.
World AddWorld(std::string_view name);

// The steps that bring a world into memory while the loading screen shows, for `Scenes::Register`.
std::vector<std::function<void()>> PreloadWorld(std::string_view name);

}  // namespace ringfall::content
