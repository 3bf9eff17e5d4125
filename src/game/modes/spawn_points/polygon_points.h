#pragma once

#include "core/lbv/binder.h"
#include "game/modes/spawn_points/spawn_points.h"

namespace ringfall::game {

KESTREL_ENUM(ESpawnPointProviderPolygonLogicUnit, GetPoints, SendPlayerPointFromView,
             SendDropItemsPointsFromView, SendAreaPointsFromView, SendStandPointsFromView,
             SendWayGroupsPointsFromView);

// The start and the finish of each way that one group of bots walks.
using WayGroup = std::vector<std::pair<core::SpawnPointInfo, core::SpawnPointInfo>>;

// Every marked place of the training ground.
class ISpawnPointProviderPolygon : public core::ILogic<ESpawnPointProviderPolygonLogicUnit> {
 public:
  virtual void Initialize() = 0;
  virtual core::SpawnPointInfo GetPlayerPoint() const = 0;
  virtual core::SpawnPointInfo GetRandomAreaPoint() const = 0;
  virtual core::SpawnPointInfo GetFreeStandPoint(float minDistance) const = 0;
  virtual const SpawnPoints& GetAllDropItemsPoints() const = 0;
  virtual const SpawnPoints& GetAllAreaPoints() const = 0;
  virtual const SpawnPoints& GetAllStandPoints() const = 0;
  virtual const std::vector<WayGroup>& GetAllWayPointsGroups() const = 0;
};

}  // namespace ringfall::game
