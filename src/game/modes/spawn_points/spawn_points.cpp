/*
 * Turns a scene hierarchy into spawn points and chooses among them by their distance from occupied
 * positions. The choice works on indices: clear points are moved to the front, the list is cut to
 * length, and the points are copied out in that order.
 */
#include "game/modes/spawn_points/spawn_points.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "kestrel/support/error.h"

namespace ringfall::game {
namespace {

// A parent comes before its children, and a child that only groups others counts as a point as
// well. An inactive child ends the descent, since nothing below it can be active.
void Collect(const SceneObject& parent, MarkedPoints& points) {
  for (SceneObject* child : parent.Children()) {
    if (child->IsActiveInHierarchy()) {
      points.emplace_back(child);
      Collect(*child, points);
    }
  }
}

// For each point, the squared distance to the nearest thing.
std::vector<float> MeasureRoom(const SpawnPoints& points, std::span<const Vec3> occupied) {
  // With nothing occupied, each point keeps this maximum.
  std::vector<float> room(points.size(), std::numeric_limits<float>::max());
  for (size_t i = 0; i < points.size(); ++i) {
    for (const Vec3& thing : occupied) {
      room[i] = std::min(room[i], SquaredLength(thing - points[i].Position));
    }
  }
  return room;
}

}  // namespace

MarkedPoints PointsUnder(const SceneObject& parent) {
  MarkedPoints points;
  Collect(parent, points);
  return points;
}

SpawnPoints ToSpawnPoints(const MarkedPoints& objects) {
  SpawnPoints points;
  for (const auto& object : objects) {
    points.emplace_back(*object, object->Name());
  }
  return points;
}

SpawnPoints ChooseFreePoints(const SpawnPoints& points, std::span<const Vec3> occupied, int count,
                             float minDistance) {
  if (std::ssize(points) < count) {
    throw Error("Impossible to take {} spawn points.", count);
  }
  const std::vector<float> room = MeasureRoom(points, occupied);
  const auto isClear = [&](int i) {
    // Distances are squared on both sides: for a minDistance of 5 the room must exceed 25, and
    // exactly 25 is not clear. With nothing occupied no point counts as clear, which limits the
    // result to `count` instead of the whole set.
    return !occupied.empty() && room[i] > minDistance * minDistance;
  };
  std::vector<int> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  const int clearCount = std::stable_partition(order.begin(), order.end(), isClear) - order.begin();
  if (clearCount == 0) {
    // Equal room keeps the input order, so with nothing occupied the first `count` points are
    // taken.
    std::ranges::stable_sort(order, [&](int a, int b) { return room[a] > room[b]; });
  }
  // With a count of 5 and 2 clear points, 3 others follow in input order; with a count of 1 and 4
  // clear points, all 4 stay.
  order.resize(std::max(count, clearCount));

  SpawnPoints chosen;
  for (const int i : order) {
    chosen.push_back(points[i]);
  }
  return chosen;
}

}  // namespace ringfall::game
