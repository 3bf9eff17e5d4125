#pragma once

#include <optional>

#include "core/lbv/binder.h"
#include "game/modes/spawn_points/spawn_points.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class ICharactersStorage;

KESTREL_ENUM(ESpawnPointProviderPolygonLogicUnit, GetPoints, SendPlayerPointFromView,
             SendDropItemsPointsFromView, SendAreaPointsFromView, SendStandPointsFromView,
             SendWayGroupsPointsFromView);

struct Way {
  core::SpawnPointInfo Start;
  core::SpawnPointInfo Finish;
};

// The ways that one group of bots walks together.
using WayGroup = std::vector<Way>;

// Every marked place of the training ground.
class ISpawnPointProviderPolygon : public core::ILogic<ESpawnPointProviderPolygonLogicUnit> {
 public:
  // Takes the points from the view, as they lie now.
  virtual void Initialize() = 0;
  virtual core::SpawnPointInfo GetPlayerPoint() const = 0;
  virtual core::SpawnPointInfo GetRandomAreaPoint() const = 0;
  // A random one with no live character nearer than this, or else the one with the most room.
  virtual core::SpawnPointInfo GetFreeStandPoint(float minDistance) const = 0;
  virtual const SpawnPoints& GetAllDropItemsPoints() const = 0;
  virtual const SpawnPoints& GetAllAreaPoints() const = 0;
  virtual const SpawnPoints& GetAllStandPoints() const = 0;
  virtual const std::vector<WayGroup>& GetAllWayPointsGroups() const = 0;
};

class SpawnPointProviderPolygonController final : public ISpawnPointProviderPolygon,
                                                  public Listener {
 public:
  using Inject = Needs<ICharactersStorage>;
  explicit SpawnPointProviderPolygonController(
      std::shared_ptr<ICharactersStorage> charactersStorage)
      : _charactersStorage(std::move(charactersStorage)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize() override { _binder->InvokeEvent(LogicUnit::GetPoints); }
  core::SpawnPointInfo GetPlayerPoint() const override { return _playerPoint.value(); }
  core::SpawnPointInfo GetRandomAreaPoint() const override;
  core::SpawnPointInfo GetFreeStandPoint(float minDistance) const override;
  const SpawnPoints& GetAllDropItemsPoints() const override { return _dropItemsPoints; }
  const SpawnPoints& GetAllAreaPoints() const override { return _areaPoints; }
  const SpawnPoints& GetAllStandPoints() const override { return _standPoints; }
  const std::vector<WayGroup>& GetAllWayPointsGroups() const override { return _wayPointsGroups; }

 private:
  template <class Payload, class Field>
  void Keep(LogicUnit unit, Field& field);
  // Metres to the nearest live character; infinite when there is none.
  float Clearance(const core::SpawnPointInfo& point) const;

  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::optional<core::SpawnPointInfo> _playerPoint;
  SpawnPoints _dropItemsPoints;
  SpawnPoints _areaPoints;
  SpawnPoints _standPoints;
  std::vector<WayGroup> _wayPointsGroups;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
