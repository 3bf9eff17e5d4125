#pragma once

#include <span>
#include <vector>

#include "core/spawning/spawn_point_info.h"

namespace ringfall::game {

using SpawnPoints = std::vector<core::SpawnPointInfo>;
// What a view sends to its provider.
using MarkedPoints = std::vector<Handle<SceneObject>>;

// Every active object below `parent`, at any depth, in hierarchy order.
MarkedPoints PointsUnder(const SceneObject& parent);
// Each object's present pose, with its name as the id.
SpawnPoints ToSpawnPoints(const MarkedPoints& objects);

// Every point that is more than `minDistance` from all that is `occupied`, filled up to `count`
// with others: when none is clear, with those that have the most room. Throws for too few points.
SpawnPoints ChooseFreePoints(const SpawnPoints& points, std::span<const Vec3> occupied, int count,
                             float minDistance);

}  // namespace ringfall::game
