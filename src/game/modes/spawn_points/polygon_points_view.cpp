/*
 * Answers one GetPoints request with five events: the player's point, three sets gathered from the
 * active objects below a parent, and the paired way points by group. Marked scene objects become
 * poses and names at the moment of the request, so a later request picks up objects that have
 * moved or been switched on or off since.
 */
#include "game/modes/spawn_points/polygon_points_view.h"

namespace ringfall::game {
namespace {

using Unit = ESpawnPointProviderPolygonLogicUnit;

core::SpawnPointInfo PointAt(const SceneObject& object) {
  return {object, object.Name()};
}

SpawnPoints SetUnder(const SceneObject& parent) {
  return ToSpawnPoints(PointsUnder(parent));
}

}  // namespace

void SpawnPointProviderPolygonView::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  _binder->AddListenerObject(Unit::GetPoints, this, [this] { SendPoints(); });
}

void SpawnPointProviderPolygonView::SendPoints() const {
  _binder->InvokeEvent(Unit::SendPlayerPointFromView, PointAt(*SpawnPointForPlayer));
  _binder->InvokeEvent(Unit::SendDropItemsPointsFromView, SetUnder(*SpawnPointsDropItemsParent));
  _binder->InvokeEvent(Unit::SendAreaPointsFromView, SetUnder(*SpawnPointsAreaParent));
  _binder->InvokeEvent(Unit::SendStandPointsFromView, SetUnder(*SpawnPointsStandParent));
  _binder->InvokeEvent(Unit::SendWayGroupsPointsFromView, WayGroups());
}

// Groups and pairs keep their marked order, and a group without pairs still gives an empty entry,
// so indices match those of SpawnPointsGroupsForWay.
std::vector<WayGroup> SpawnPointProviderPolygonView::WayGroups() const {
  std::vector<WayGroup> groups;
  for (const BotsGroupWayPoints& marked : SpawnPointsGroupsForWay) {
    WayGroup& group = groups.emplace_back();
    for (const SpawnPointsForWayPair& pair : marked.SpawnPointsPairs) {
      group.push_back({PointAt(*pair.StartPoint), PointAt(*pair.FinishPoint)});
    }
  }
  return groups;
}

}  // namespace ringfall::game
