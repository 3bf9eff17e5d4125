#pragma once

#include <optional>

#include "core/lbv/binder.h"
#include "game/modes/spawn_points/spawn_points.h"

namespace ringfall::game {

// Travels both ways: as the provider's request, and as the view's answer with MarkedPoints.
KESTREL_ENUM(ESpawnPointProviderAirplaneLogicUnit, GetSpawnPoints);

// The places at which the airplane's route may begin and end. Clients name them to each other by
// id.
class ISpawnPointProviderAirplane : public core::ILogic<ESpawnPointProviderAirplaneLogicUnit> {
 public:
  // Takes the points from the view, and shuffles them.
  virtual void Initialize() = 0;
  virtual core::SpawnPointInfo GetRandomAirplaneSpawnPoint() const = 0;
  // The farthest point; nothing only when there are no points.
  virtual std::optional<core::SpawnPointInfo> GetFarAirplaneSpawnPoint(
      const Vec3& position) const = 0;
  virtual std::optional<core::SpawnPointInfo> GetSpawnPointById(std::string_view name) const = 0;
  virtual const SpawnPoints& GetAllSpawnPoints() const = 0;
};

class SpawnPointProviderAirplaneController final : public ISpawnPointProviderAirplane,
                                                   public Listener {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize() override { _binder->InvokeEvent(LogicUnit::GetSpawnPoints); }
  core::SpawnPointInfo GetRandomAirplaneSpawnPoint() const override;
  std::optional<core::SpawnPointInfo> GetFarAirplaneSpawnPoint(const Vec3& position) const override;
  std::optional<core::SpawnPointInfo> GetSpawnPointById(std::string_view name) const override;
  const SpawnPoints& GetAllSpawnPoints() const override { return _spawnPointsInfo; }

 private:
  SpawnPoints _spawnPointsInfo;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
