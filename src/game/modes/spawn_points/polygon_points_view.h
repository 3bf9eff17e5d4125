/*
 * Declares a view that holds the scene objects marking the polygon's places and sends them over a
 * binder on request. Its public handles are filled from outside, as no constructor takes them.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/modes/spawn_points/polygon_points.h"

namespace ringfall::game {

struct SpawnPointsForWayPair {
  Handle<SceneObject> StartPoint;
  Handle<SceneObject> FinishPoint;
};

struct BotsGroupWayPoints {
  std::vector<SpawnPointsForWayPair> SpawnPointsPairs;
};

class SpawnPointProviderPolygonView final : public core::View<ESpawnPointProviderPolygonLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESpawnPointProviderPolygonLogicUnit> binder) override;

  // Must be set before GetPoints is raised, since the answer reads its name and pose.
  Handle<SceneObject> SpawnPointForPlayer;
  // The active objects under each of these three are its points.
  Handle<SceneObject> SpawnPointsDropItemsParent;
  Handle<SceneObject> SpawnPointsAreaParent;
  Handle<SceneObject> SpawnPointsStandParent;
  std::vector<BotsGroupWayPoints> SpawnPointsGroupsForWay;

 private:
  void SendPoints() const;
  std::vector<WayGroup> WayGroups() const;
};

}  // namespace ringfall::game
